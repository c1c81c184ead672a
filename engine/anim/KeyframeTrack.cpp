#include "engine/anim/KeyframeTrack.h"

#include <algorithm>
#include <array>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr std::array<std::pair<const char*, AnimatedProperty>, 8> kPropertyNames{{
    {"position", AnimatedProperty::Position},
    {"anchoredPosition", AnimatedProperty::AnchoredPosition},
    {"sizeDelta", AnimatedProperty::SizeDelta},
    {"scale", AnimatedProperty::Scale},
    {"rotation", AnimatedProperty::Rotation},
    {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},
    {"active", AnimatedProperty::Active},
}};

glm::vec4 Blend(glm::vec4 from, glm::vec4 to, float weight) { return weight >= 1 ? to : glm::mix(from, to, weight); }

GameObject* FindBelow(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* found = root.GetTransform().Find(path);
  return found ? &found->GetGameObject() : nullptr;
}

void ApplyAlpha(GameObject& object, float alpha, float weight) {
  if (auto* group = object.GetComponent<ui::CanvasGroup>()) {
    group->SetAlpha(Blend(glm::vec4(group->Alpha()), glm::vec4(alpha), weight).x);
  } else if (auto* graphic = object.GetComponent<ui::Graphic>()) {
    Color c = graphic->GetColor();
    c.a = Blend(glm::vec4(c.a), glm::vec4(alpha), weight).x;
    graphic->SetColor(c);
  }
}

}  // namespace

KeyframeTrack::KeyframeTrack(std::string path, AnimatedProperty property, Interpolation interpolation)
    : path_(std::move(path)), property_(property), interpolation_(interpolation) {}

bool KeyframeTrack::ParseProperty(const std::string& name, AnimatedProperty& out) {
  for (const auto& [text, property] : kPropertyNames)
    if (name == text) return out = property, true;
  return false;
}

int KeyframeTrack::Channels(AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale:
    case AnimatedProperty::Rotation:
      return 3;
    case AnimatedProperty::AnchoredPosition:
    case AnimatedProperty::SizeDelta:
      return 2;
    case AnimatedProperty::Color:
      return 4;
    case AnimatedProperty::Alpha:
    case AnimatedProperty::Active:
      return 1;
  }
  return 1;
}

void KeyframeTrack::AddKey(float time, glm::vec4 value) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  keys_.insert(at, {time, value});
}

KeyframeTrack KeyframeTrack::Read(const FieldReader& fields) {
  std::string path, propertyName, interpolationName = "linear";
  fields.Read("path", path);
  fields.Required("property", propertyName);
  AnimatedProperty property{};
  if (!ParseProperty(propertyName, property)) fields.Fail("property", "names the unknown property '" + propertyName + "'");
  fields.Read("interpolation", interpolationName);
  Interpolation interpolation = Interpolation::Linear;
  if (interpolationName == "constant") interpolation = Interpolation::Constant;
  else if (interpolationName == "smooth") interpolation = Interpolation::Smooth;
  else if (interpolationName != "linear") fields.Fail("interpolation", "must be linear, constant or smooth");

  KeyframeTrack track(path, property, interpolation);
  const std::vector<FieldReader> keys = fields.Elements("keys", "must be a non-empty array");
  if (keys.empty()) fields.Fail("keys", "must be a non-empty array");
  const int channels = Channels(property);
  for (const FieldReader& key : keys) {
    float time = 0;
    key.Required("time", time);
    if (time < 0) key.Fail("time", "must not be negative");
    std::vector<float> values;
    const nlohmann::json* value = key.Find("value");
    if (value && value->is_number()) values = {value->get<float>()};
    else key.Required("value", values);
    if (static_cast<int>(values.size()) != channels)
      key.Fail("value", "must hold " + std::to_string(channels) + " numbers for '" + propertyName + "'");
    glm::vec4 v(0);
    for (int c = 0; c < channels; ++c) v[c] = values[static_cast<size_t>(c)];
    track.AddKey(time, v);
  }
  return track;
}

glm::vec4 KeyframeTrack::Evaluate(float time) const {
  if (keys_.empty()) return glm::vec4(0);
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  float t = (time - a.time) / (b.time - a.time);
  switch (interpolation_) {
    case Interpolation::Constant:
      return a.value;
    case Interpolation::Smooth:
      t = t * t * (3 - 2 * t);
      break;
    case Interpolation::Linear:
      break;
  }
  return glm::mix(a.value, b.value, t);
}

void KeyframeTrack::Apply(GameObject& root, float time, float weight) const {
  GameObject* object = FindBelow(root, path_);
  if (!object || weight <= 0) return;
  const glm::vec4 v = Evaluate(time);
  Transform& t = object->GetTransform();
  switch (property_) {
    case AnimatedProperty::Position:
      t.SetLocalPosition(Blend(glm::vec4(t.LocalPosition(), 0), v, weight));
      break;
    case AnimatedProperty::Scale:
      t.SetLocalScale(Blend(glm::vec4(t.LocalScale(), 0), v, weight));
      break;
    case AnimatedProperty::Rotation:
      t.SetLocalEulerAngles(weight >= 1 ? glm::vec3(v) : glm::vec3(Blend(glm::vec4(t.LocalEulerAngles(), 0), v, weight)));
      break;
    case AnimatedProperty::AnchoredPosition:
    case AnimatedProperty::SizeDelta: {
      ui::RectTransform* rect = &ui::RectTransform::Of(*object);  // animating a rectangle makes the object UI
      const bool anchored = property_ == AnimatedProperty::AnchoredPosition;
      glm::vec2 now = anchored ? rect->AnchoredPosition() : rect->SizeDelta();
      glm::vec2 next(Blend(glm::vec4(now, 0, 0), v, weight));
      anchored ? rect->SetAnchoredPosition(next) : rect->SetSizeDelta(next);
      break;
    }
    case AnimatedProperty::Color:
      if (auto* graphic = object->GetComponent<ui::Graphic>())
        graphic->SetColor(Color(Blend(graphic->GetColor().ToVec4(), v, weight)));
      break;
    case AnimatedProperty::Alpha:
      ApplyAlpha(*object, v.x, weight);
      break;
    case AnimatedProperty::Active:
      if (weight >= 0.5f) object->SetActive(v.x >= 0.5f);
      break;
  }
}

}  // namespace engine
