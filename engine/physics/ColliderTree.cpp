/*
 * Keeps a tree of world boxes in step with the registered colliders so that Query can skip most of
 * them. Refresh picks the cheapest sufficient work: a full Rebuild when a collider has joined,
 * nothing when the global epochs stand still, otherwise new boxes for changed items and a Refit of
 * the existing nodes. Nodes refer to ranges of items_, so the items must keep their places between
 * rebuilds.
 */
#include "engine/physics/ColliderTree.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

constexpr std::uint32_t kLeafSize = 2;

}  // namespace

void ColliderTree::Removed(Collider& collider) {
  // Blanking the entry keeps the other items' positions, which the leaves and each treeItem_ rely
  // on. A stale tree is rebuilt before its next use, so its items need no care.
  if (!stale_ && collider.treeItem_ >= 0 && static_cast<size_t>(collider.treeItem_) < items_.size())
    items_[static_cast<size_t>(collider.treeItem_)].collider = nullptr;
  collider.treeItem_ = -1;
}

void ColliderTree::Refresh(const std::vector<Collider*>& colliders) {
  if (stale_) {
    Rebuild(colliders);
    return;
  }
  // nothing anywhere moved or changed shape: every box is as it was
  if (Transform::ChangeEpoch() == seenTransformEpoch_ && Collider::ShapeEpoch() == seenShapeEpoch_) return;
  if (UpdateBoxes()) Refit();
}

void ColliderTree::Track(Item& item) {
  // the box is read after the versions: reading it brings the transform up to date
  item.transformVersion = item.collider->GetTransform().WorldVersion();
  item.shapeVersion = item.collider->shapeVersion_;
  item.box = item.collider->WorldBounds();
}

bool ColliderTree::UpdateBoxes() {
  bool moved = false;
  for (Item& item : items_) {
    if (!item.collider) continue;
    if (item.collider->GetTransform().WorldVersion() == item.transformVersion &&
        item.collider->shapeVersion_ == item.shapeVersion)
      continue;
    Track(item);
    moved = true;
  }
  // Recorded once every box is current, so that the next query can skip the whole loop if nothing
  // changes in between.
  seenTransformEpoch_ = Transform::ChangeEpoch();
  seenShapeEpoch_ = Collider::ShapeEpoch();
  return moved;
}

void ColliderTree::Rebuild(const std::vector<Collider*>& colliders) {
  items_.clear();
  nodes_.clear();
  items_.reserve(colliders.size());
  for (Collider* collider : colliders) {
    Item& item = items_.emplace_back();
    item.collider = collider;
    Track(item);
  }
  seenTransformEpoch_ = Transform::ChangeEpoch();
  seenShapeEpoch_ = Collider::ShapeEpoch();
  stale_ = false;
  if (items_.empty()) return;
  nodes_.reserve(2 * items_.size());
  Build(0, static_cast<std::uint32_t>(items_.size()));
  // Places are handed out only now because Build reorders the items while splitting.
  for (size_t i = 0; i < items_.size(); ++i) items_[i].collider->treeItem_ = static_cast<int>(i);
}

std::uint32_t ColliderTree::Build(std::uint32_t first, std::uint32_t count) {
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  nodes_.emplace_back();
  Bounds box, centres;
  for (std::uint32_t i = first; i < first + count; ++i) {
    box.Encapsulate(items_[i].box);
    if (!items_[i].box.IsEmpty()) centres.Encapsulate(items_[i].box.Center());
  }
  nodes_[index].box = box;
  if (count <= kLeafSize) {
    nodes_[index].first = first;
    nodes_[index].count = count;
    return index;
  }
  // split at the median along the axis where the box centres spread the most
  const glm::vec3 spread = centres.IsEmpty() ? glm::vec3(0) : centres.Size();
  // Ties go to the earlier axis, so boxes that all share one centre are split along x.
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  // Splitting by count ends even when all centres coincide: 5 items become 2 and 3, and the 3
  // become 1 and 2.
  const std::uint32_t half = count / 2;
  std::nth_element(items_.begin() + first, items_.begin() + first + half, items_.begin() + first + count,
                   [axis](const Item& a, const Item& b) { return a.box.Center()[axis] < b.box.Center()[axis]; });
  // The left half must be built first, directly after its parent: only the right child's index is
  // stored, and the left is found at index + 1.
  Build(first, half);
  const std::uint32_t right = Build(first + half, count - half);
  nodes_[index].first = right;
  return index;
}

void ColliderTree::Refit() {
  // children come after their parent, so walking backwards meets every child before its parent
  for (size_t n = nodes_.size(); n-- > 0;) {
    Node& node = nodes_[n];
    Bounds box;
    if (node.count > 0) {
      for (std::uint32_t i = node.first; i < node.first + node.count; ++i)
        if (items_[i].collider) box.Encapsulate(items_[i].box);
    } else {
      box.Encapsulate(nodes_[n + 1].box);
      box.Encapsulate(nodes_[node.first].box);
    }
    node.box = box;
  }
}

}  // namespace engine
