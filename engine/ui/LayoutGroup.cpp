/*
 * Finds the children a layout group arranges and turns a place measured from the upper-left corner
 * into anchors, size and anchored position. A group's Apply() takes LayoutChildren() and
 * InnerSize() and ends in Place() for each child. ChildMovedByHand() relies on the position each
 * child's RectTransform remembers having written.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  Transform& t = GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    GameObject& child = t.GetChild(i)->GetGameObject();
    if (!child.ActiveSelf()) continue;
    if (auto* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

bool LayoutGroup::ChildMovedByHand() const {
  const Transform& t = GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    const GameObject& child = t.GetChild(i)->GetGameObject();
    // The same filter as in LayoutChildren(), so a child the group does not place is not reported.
    if (!child.ActiveSelf()) continue;
    if (const auto* rect = child.GetComponent<RectTransform>(); rect && rect->MovedSinceWritten()) return true;
  }
  return false;
}

void LayoutGroup::Changed() { GetGameObject().MarkChanged(); }

glm::vec2 LayoutGroup::InnerSize() const {
  glm::vec2 size = RectTransform::Of(GetGameObject()).Size();
  return {size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom};
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 fromTopLeft, glm::vec2 size) {
  // With both anchors on one point the anchored span is zero, so the size delta is the full size.
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  glm::vec2 pivot = child.Pivot();
  // y is negated because local y grows upward: a 100 by 40 child with pivot (0.5, 0.5) at (10, 20)
  // gets (60, -40).
  child.SetAnchoredPosition({fromTopLeft.x + size.x * pivot.x, -(fromTopLeft.y + size.y * (1 - pivot.y))});
}

const FieldTable<Padding>& Padding::Fields() {
  static const auto table = FieldTable<Padding>()
                                .Add("left", &Padding::left)
                                .Add("right", &Padding::right)
                                .Add("top", &Padding::top)
                                .Add("bottom", &Padding::bottom);
  return table;
}

const FieldTable<LayoutGroup>& LayoutGroup::Fields() {
  static const auto table =
      FieldTable<LayoutGroup>().Add("padding", &LayoutGroup::padding_).Add("childAlignment", &LayoutGroup::alignment_);
  return table;
}

}  // namespace engine::ui
