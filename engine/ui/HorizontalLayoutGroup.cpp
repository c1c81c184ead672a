/*
 * Arranges the active children in one row, each in a slot that may be wider than the child.
 * Apply() gathers all sizes and slots before it places anything, because the alignment needs the
 * width of the whole row. Both Apply() and PreferredSize() count the spacing only between
 * children.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/core/ObjectReadContext.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalLayoutGroup::Apply() {
  std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const glm::vec2 inner = InnerSize();
  const auto count = static_cast<float>(children.size());
  // The return above keeps count from being zero. An inner width of 320 with spacing 10 and 3
  // children gives (320 - 20) / 3 = 100.
  const float share = std::max(0.0f, (inner.x - spacing_ * (count - 1)) / count);

  std::vector<glm::vec2> sizes;
  std::vector<float> slots;
  float total = spacing_ * (count - 1);
  for (RectTransform* child : children) {
    glm::vec2 size = child->Size();
    if (controlWidth_ && expandWidth_) size.x = share;
    if (controlHeight_ && expandHeight_) size.y = inner.y;
    // A child wider than the share keeps its width, so the row may outgrow the group: uncontrolled
    // widths 150, 60 and 60 give slots 150, 100 and 100.
    float slot = expandWidth_ ? std::max(size.x, share) : size.x;
    sizes.push_back(size);
    slots.push_back(slot);
    total += slot;
  }

  const float alignX = AlignmentX(ChildAlignment());
  const float alignY = AlignmentFromTop(ChildAlignment());
  // Clamped at zero, so a row that is too long starts at the left padding and runs over on the
  // right.
  float x = GetPadding().left + std::max(0.0f, inner.x - total) * alignX;
  for (size_t i = 0; i < children.size(); ++i) {
    float inSlot = (slots[i] - sizes[i].x) * alignX;
    float y = GetPadding().top + (inner.y - sizes[i].y) * alignY;
    Place(*children[i], {x + inSlot, y}, sizes[i]);
    x += slots[i] + spacing_;
  }
}

glm::vec2 HorizontalLayoutGroup::PreferredSize() const {
  std::vector<RectTransform*> children = LayoutChildren();
  glm::vec2 size(0);
  for (RectTransform* child : children) {
    glm::vec2 s = child->Size();
    size.x += s.x;
    size.y = std::max(size.y, s.y);
  }
  if (!children.empty()) size.x += spacing_ * static_cast<float>(children.size() - 1);
  return size + glm::vec2(GetPadding().left + GetPadding().right, GetPadding().top + GetPadding().bottom);
}

const FieldTable<HorizontalLayoutGroup>& HorizontalLayoutGroup::Fields() {
  using T = HorizontalLayoutGroup;
  static const auto table = FieldTable<T>()
                                .Inherit(LayoutGroup::Fields())
                                .Add("spacing", &T::spacing_, &T::SetSpacing)
                                .Add("childControlWidth", &T::controlWidth_)
                                .Add("childControlHeight", &T::controlHeight_)
                                .Add("childForceExpandWidth", &T::expandWidth_)
                                .Add("childForceExpandHeight", &T::expandHeight_);
  return table;
}

void HorizontalLayoutGroup::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  // The flags are bound without a setter, so the change is reported here.
  Changed();
}

}  // namespace engine::ui
