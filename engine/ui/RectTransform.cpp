/*
 * Resolves anchors, pivot, size delta and anchored position into the Transform's local position,
 * and reads a direct move of the Transform back. The record of the last write (position, reference
 * and parent) is what tells such a move from the rectangle's own writes. Changes of shape end in
 * Reshaped(), which marks the object and refreshes the subtree from the top down. Questions about
 * world or screen points go through RefreshChain() first, so that the matrices they use match the
 * fields.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"

namespace engine::ui {

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
  return *object.AddComponent<RectTransform>();
}

GameObject* RectTransform::CreateStretched(const char* name, GameObject& parent, glm::vec2 anchorMin,
                                           glm::vec2 anchorMax) {
  GameObject* object = GameObject::Create(name, &parent.GetTransform());
  RectTransform& rect = Of(*object);
  rect.SetAnchors(anchorMin, anchorMax);
  // The anchored span alone is to give the size; the default size delta of 100 would make the
  // rectangle larger than the anchors' area.
  rect.SetSizeDelta({0, 0});
  return object;
}

RectTransform* RectTransform::ParentRect() const {
  const GameObject& self = GetGameObject();
  const GameObject* parent = self.ParentObject();
  if (!parent) return nullptr;
  // A null result is cached too, which is why valid is kept apart from rect. Only the direct
  // parent counts: when it has no RectTransform the result is null, whatever lies higher up.
  ParentLookup& known = parentLookup_;
  if (!known.valid || known.ownShape != self.ShapeVersion() || known.parentShape != parent->ShapeVersion())
    known = {parent->GetComponent<RectTransform>(), self.ShapeVersion(), parent->ShapeVersion(), true};
  return known.rect;
}

glm::vec2 RectTransform::ParentSize() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->Size() : glm::vec2(0);
}

// In a parent 800 wide, anchors 0.25 and 0.75 with a size delta of 20 give 800 * 0.5 + 20 = 420.
// Without a parent rectangle the size delta is the whole size.
glm::vec2 RectTransform::Size() const { return ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_; }

Rect RectTransform::GetRect() const {
  glm::vec2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return glm::vec2(0);
  const Rect parentRect = parent->GetRect();
  return AnchorReferenceIn(&parentRect);
}

glm::vec2 RectTransform::AnchorReferenceIn(const Rect* parentRect) const {
  if (!parentRect) return glm::vec2(0);
  // The pivot picks the point between the anchors. With a parent rectangle from x -400, 800 wide,
  // anchors 0 and 0.5 and pivot 0.5, the anchor is 0.25 and the reference -400 + 200 = -200.
  glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parentRect->Min() + parentRect->Size() * anchor;
}

// Const because getters call it too; the fields it changes are mutable. Before the first write
// there is nothing to compare with, so it leaves the anchored position alone.
void RectTransform::AdoptTransformMove() const {
  if (!written_) return;
  glm::vec2 local(GetTransform().LocalPosition());
  const Transform* parent = GetTransform().Parent();
  if (parent != lastParent_) {
    // Moved to another parent: the Transform keeps the truth, measured from the new anchors.
    lastReference_ = AnchorReference();
    lastWritten_ = local;
    anchoredPosition_ = local - lastReference_;
    lastParent_ = parent;
  } else if (local != lastWritten_) {
    // Measured from the reference of the last write, so a parent resized since then does not count
    // as a move. With reference 100 and written position 120, a Transform moved to 150 gives an
    // anchored position of 50.
    anchoredPosition_ = local - lastReference_;
  }
}

void RectTransform::WritePosition() const {
  AdoptTransformMove();
  WritePosition(AnchorReference());
}

void RectTransform::WritePosition(glm::vec2 reference) const {
  lastParent_ = GetTransform().Parent();
  lastReference_ = reference;
  lastWritten_ = lastReference_ + anchoredPosition_;
  written_ = true;
  Transform& t = GetTransform();
  glm::vec3 p = t.LocalPosition();
  // Only x and y belong to the rectangle: z is passed through, and an unchanged position is not
  // written again.
  if (p.x != lastWritten_.x || p.y != lastWritten_.y) t.SetLocalPosition({lastWritten_, p.z});
}

void RectTransform::RefreshChain() const {
  // Ancestors are written as well because the world matrix is made up of their transforms too.
  if (const RectTransform* parent = ParentRect()) parent->RefreshChain();
  WritePosition();
}

bool RectTransform::MovedSinceWritten() const {
  if (!written_) return false;
  const glm::vec3 local = GetTransform().LocalPosition();
  return local.x != lastWritten_.x || local.y != lastWritten_.y;
}

void RectTransform::RefreshTree() {
  const RectTransform* parent = ParentRect();
  const Rect parentRect = parent ? parent->GetRect() : Rect{};
  RefreshTreeIn(parent ? &parentRect : nullptr);
}

void RectTransform::RefreshTreeIn(const Rect* parentRect) {
  // hasParent tells a missing parent rectangle from an empty one, since both are stored as an
  // empty Rect.
  const Resolved now{GetGameObject().ChangeVersion(), parentRect ? *parentRect : Rect{}, parentRect != nullptr, true};
  if (resolved_.valid && resolved_.change == now.change && resolved_.hasParent == now.hasParent &&
      resolved_.parentRect == now.parentRect)
    return;
  resolved_ = now;
  // The WritePosition overload below does not adopt, so without this call it would overwrite a
  // direct move.
  AdoptTransformMove();
  WritePosition(AnchorReferenceIn(parentRect));
  // The same formulas as Size() and GetRect(), on the rectangle handed down instead of a climb
  // through the ancestors; they have to be changed together.
  const glm::vec2 size = (parentRect ? parentRect->Size() : glm::vec2(0)) * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  Transform& t = GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i)
    if (auto* child = t.GetChild(i)->GetGameObject().GetComponent<RectTransform>()) child->RefreshTreeIn(&rect);
}

glm::vec2 RectTransform::AnchoredPosition() const {
  AdoptTransformMove();
  return anchoredPosition_;
}

void RectTransform::SetAnchorMin(glm::vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(glm::vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // Adopted while the old anchors still stand, since after a change of parent the position is
  // measured from them.
  AdoptTransformMove();
  anchorMin_ = min;
  anchorMax_ = max;
  Reshaped();
}

void RectTransform::SetPivot(glm::vec2 v) {
  if (v == pivot_) return;
  AdoptTransformMove();
  pivot_ = v;
  Reshaped();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  AdoptTransformMove();
  if (v != anchoredPosition_) {
    anchoredPosition_ = v;
    GetGameObject().MarkChanged();
  }
  WritePosition();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
  if (v == sizeDelta_) return;
  AdoptTransformMove();
  sizeDelta_ = v;
  Reshaped();
}

void RectTransform::Reshaped() {
  // Marked before the refresh, because RefreshTreeIn() passes by a subtree already resolved at the
  // same change version.
  GetGameObject().MarkChanged();
  RefreshTree();
}

// Size() solved for the size delta: 420 wanted in a parent 800 wide with half of it spanned gives
// 20. The size follows the parent again when that is resized.
void RectTransform::SetSize(glm::vec2 size) { SetSizeDelta(size - ParentSize() * (anchorMax_ - anchorMin_)); }

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (glm::vec2(1) - pivot_); }

void RectTransform::SetOffsetMin(glm::vec2 v) {
  // Moves the lower-left corner and leaves the upper-right one. With pivot 0.5, size delta 100 and
  // position 0, a new offset of -30 is a change of 20: the size delta becomes 80 and the position
  // 10, so OffsetMax() stays 50.
  glm::vec2 change = v - OffsetMin();
  sizeDelta_ -= change;
  SetAnchoredPosition(anchoredPosition_ + change * (glm::vec2(1) - pivot_));
  // Still needed after SetAnchoredPosition(), which writes this rectangle alone and, with a pivot
  // of 1, sees no change to mark.
  Reshaped();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  glm::vec2 change = v - OffsetMax();
  sizeDelta_ += change;
  SetAnchoredPosition(anchoredPosition_ + change * pivot_);
  Reshaped();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  AdoptTransformMove();
  // Both anchors on one edge leave no span, so the size delta is the whole size on this axis; the
  // other axis is untouched.
  anchorMin_[axis] = anchorMax_[axis] = fromEnd ? 1.0f : 0.0f;
  sizeDelta_[axis] = size;
  // Size 100, inset 10 and pivot 0.5 give 60 from the left or bottom edge and -60 from the right
  // or top.
  anchoredPosition_[axis] = fromEnd ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  Reshaped();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  RefreshChain();
  Rect r = GetRect();
  glm::mat4 m = GetTransform().LocalToWorldMatrix();
  auto world = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
  return {world(r.x, r.y), world(r.x, r.YMax()), world(r.XMax(), r.YMax()), world(r.XMax(), r.y)};
}

Rect RectTransform::WorldRect() const {
  auto corners = GetWorldCorners();
  // Rotation can make any corner the outermost one, so all four are compared.
  glm::vec2 lo(corners[0]), hi(corners[0]);
  for (const glm::vec3& c : corners) {
    lo = glm::min(lo, glm::vec2(c));
    hi = glm::max(hi, glm::vec2(c));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
  RefreshChain();
  return glm::vec2(GetTransform().WorldToLocalMatrix() * glm::vec4(screen, 0, 1));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const { return GetRect().Contains(ScreenToLocal(screen)); }

int RectTransform::GetSiblingIndex() const { return GetTransform().GetSiblingIndex(); }
void RectTransform::SetSiblingIndex(int index) { GetTransform().SetSiblingIndex(index); }
void RectTransform::SetAsLastSibling() { GetTransform().SetAsLastSibling(); }
void RectTransform::SetAsFirstSibling() { GetTransform().SetAsFirstSibling(); }

const FieldTable<RectTransform>& RectTransform::Fields() {
  static const auto table = FieldTable<RectTransform>()
                                .Add("anchorMin", &RectTransform::anchorMin_)
                                .Add("anchorMax", &RectTransform::anchorMax_)
                                .Add("pivot", &RectTransform::pivot_)
                                .Add("anchoredPosition", &RectTransform::anchoredPosition_)
                                .Add("sizeDelta", &RectTransform::sizeDelta_);
  return table;
}

void RectTransform::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  // The members are filled without the setters, so one Reshaped() afterwards resolves them
  // together. With written_ cleared, AdoptTransformMove() returns at once and the anchored
  // position just read is the one written.
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  written_ = false;  // the Transform's authored position is not a move
  Reshaped();
}

}  // namespace engine::ui
