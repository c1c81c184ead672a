/*
 * Maps each animatable property to a pair of functions: one finds the target on an object, the
 * other mixes a value into that target by weight. Values travel as four floats whatever the
 * property, and each setter takes the components it needs. The setters cast their target without a
 * check, so a target must come from the find function in the same table row and must not be null.
 */
#include "engine/anim/AnimatedProperties.h"

#include <array>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Full weight returns the new value itself, free of rounding. Below that it is a linear mix: from
// 2 to 10 at weight 0.25 gives 4.
glm::vec4 Blend(glm::vec4 from, glm::vec4 to, float weight) { return weight >= 1 ? to : glm::mix(from, to, weight); }

Object* OwnTransform(GameObject& o) { return &o.GetTransform(); }
Object* OwnRect(GameObject& o) { return &ui::RectTransform::Of(o); }  // animating a rectangle makes the object UI
Object* OwnGraphic(GameObject& o) { return o.GetComponent<ui::Graphic>(); }
Object* OwnObject(GameObject& o) { return &o; }
// The group wins over the graphic, so one track fades everything under the group. SetAlpha tells
// the two results apart again.
Object* GroupOrGraphic(GameObject& o) {
  if (auto* group = o.GetComponent<ui::CanvasGroup>()) return group;
  return o.GetComponent<ui::Graphic>();
}

void SetPosition(Object& t, const glm::vec4& v, float w) {
  auto& tr = static_cast<Transform&>(t);
  tr.SetLocalPosition(Blend(glm::vec4(tr.LocalPosition(), 0), v, w));
}
void SetScale(Object& t, const glm::vec4& v, float w) {
  auto& tr = static_cast<Transform&>(t);
  tr.SetLocalScale(Blend(glm::vec4(tr.LocalScale(), 0), v, w));
}
// Angles mix per axis as plain degrees: 0 towards 90 at weight 0.5 gives 45. Full weight skips
// reading the current angles.
void SetRotation(Object& t, const glm::vec4& v, float w) {
  auto& tr = static_cast<Transform&>(t);
  tr.SetLocalEulerAngles(w >= 1 ? glm::vec3(v) : glm::vec3(Blend(glm::vec4(tr.LocalEulerAngles(), 0), v, w)));
}
void SetAnchored(Object& t, const glm::vec4& v, float w) {
  auto& rect = static_cast<ui::RectTransform&>(t);
  rect.SetAnchoredPosition(glm::vec2(Blend(glm::vec4(rect.AnchoredPosition(), 0, 0), v, w)));
}
void SetSizeDelta(Object& t, const glm::vec4& v, float w) {
  auto& rect = static_cast<ui::RectTransform&>(t);
  rect.SetSizeDelta(glm::vec2(Blend(glm::vec4(rect.SizeDelta(), 0, 0), v, w)));
}
void SetColor(Object& t, const glm::vec4& v, float w) {
  auto& graphic = static_cast<ui::Graphic&>(t);
  graphic.SetColor(Color(Blend(graphic.GetColor().ToVec4(), v, w)));
}
void SetAlpha(Object& t, const glm::vec4& v, float w) {
  if (auto* group = dynamic_cast<ui::CanvasGroup*>(&t)) return group->SetAlpha(Blend(glm::vec4(group->Alpha()), v, w).x);
  auto& graphic = static_cast<ui::Graphic&>(t);
  Color c = graphic.GetColor();
  c.a = Blend(glm::vec4(c.a), v, w).x;
  graphic.SetColor(c);
}
// An on/off state cannot be mixed, so a weight below 0.5 leaves the object as it is.
void SetActive(Object& t, const glm::vec4& v, float w) {
  if (w >= 0.5f) static_cast<GameObject&>(t).SetActive(v.x >= 0.5f);
}

// In the order of AnimatedProperty.
constexpr std::array<AnimatedPropertyInfo, 8> kTable{{
    {AnimatedProperty::Position, "position", 3, OwnTransform, SetPosition},
    {AnimatedProperty::AnchoredPosition, "anchoredPosition", 2, OwnRect, SetAnchored},
    {AnimatedProperty::SizeDelta, "sizeDelta", 2, OwnRect, SetSizeDelta},
    {AnimatedProperty::Scale, "scale", 3, OwnTransform, SetScale},
    {AnimatedProperty::Rotation, "rotation", 3, OwnTransform, SetRotation},
    {AnimatedProperty::Color, "color", 4, OwnGraphic, SetColor},
    {AnimatedProperty::Alpha, "alpha", 1, GroupOrGraphic, SetAlpha},
    {AnimatedProperty::Active, "active", 1, OwnObject, SetActive},
}};

}  // namespace

// The enum value is the row index, so a new property must take the same position in the enum and
// in kTable.
const AnimatedPropertyInfo& AnimatedProperties::Of(AnimatedProperty property) {
  return kTable[static_cast<size_t>(property)];
}

// Names match exactly, case included; an unknown name gives null.
const AnimatedPropertyInfo* AnimatedProperties::Named(std::string_view name) {
  for (const AnimatedPropertyInfo& info : kTable)
    if (name == info.name) return &info;
  return nullptr;
}

}  // namespace engine
