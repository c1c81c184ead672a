#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider;

// The broad phase of ray casts: a box tree over the world boxes of the registered colliders, so a
// ray only visits the few colliders near its path. Boxes are worked out again only for colliders
// whose transform or shape changed since the last query; the tree is built anew when a collider
// joins and refitted when boxes move. A collider that leaves is only blanked out of its leaf.
class ColliderTree {
 public:
  // The colliders the next query must cover; any change to the list calls one of these.
  void Added() { stale_ = true; }
  void Removed(Collider& collider);

  // Calls visit(collider, enter, reach) for every collider whose world box the ray crosses within
  // the reach, nearer boxes first where the tree can tell; visit returns the reach left for the rest.
  template <class Visit>
  void Query(const std::vector<Collider*>& colliders, const Ray& ray, float reach, Visit&& visit);

 private:
  struct Item {
    Collider* collider = nullptr;  // null once it left
    Bounds box;
    unsigned transformVersion = 0;
    unsigned shapeVersion = 0;
  };
  struct Node {
    Bounds box;
    std::uint32_t first = 0;  // leaf: first item; inner: index of the right child (the left follows)
    std::uint32_t count = 0;  // leaf: number of items; inner: 0
  };

  void Refresh(const std::vector<Collider*>& colliders);
  void Rebuild(const std::vector<Collider*>& colliders);
  std::uint32_t Build(std::uint32_t first, std::uint32_t count);
  bool UpdateBoxes();
  void Refit();
  static void Track(Item& item);

  std::vector<Item> items_;
  std::vector<Node> nodes_;
  bool stale_ = true;
  unsigned seenTransformEpoch_ = 0;
  unsigned seenShapeEpoch_ = 0;
};

template <class Visit>
void ColliderTree::Query(const std::vector<Collider*>& colliders, const Ray& ray, float reach, Visit&& visit) {
  Refresh(colliders);
  if (nodes_.empty()) return;
  constexpr int kStackSize = 64;
  std::uint32_t stack[kStackSize];
  int top = 0;
  stack[top++] = 0;
  float enter = 0, leave = 0;
  while (top > 0) {
    const Node& node = nodes_[stack[--top]];
    if (!node.box.IntersectLine(ray.origin, ray.direction, 0, reach, enter, leave)) continue;
    if (node.count > 0) {
      for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
        const Item& item = items_[i];
        if (item.collider && item.box.IntersectLine(ray.origin, ray.direction, 0, reach, enter, leave))
          reach = visit(*item.collider, enter, reach);
      }
      continue;
    }
    // the nearer child goes on top of the stack so that its hits shorten the reach for the other
    const std::uint32_t left = static_cast<std::uint32_t>(&node - nodes_.data()) + 1, right = node.first;
    float leftEnter = 0, rightEnter = 0;
    const bool hitsLeft = nodes_[left].box.IntersectLine(ray.origin, ray.direction, 0, reach, leftEnter, leave);
    const bool hitsRight = nodes_[right].box.IntersectLine(ray.origin, ray.direction, 0, reach, rightEnter, leave);
    if (top + 2 > kStackSize) continue;  // deeper than any tree of this size can be
    if (hitsLeft && hitsRight) {
      stack[top++] = leftEnter <= rightEnter ? right : left;
      stack[top++] = leftEnter <= rightEnter ? left : right;
    } else if (hitsLeft) {
      stack[top++] = left;
    } else if (hitsRight) {
      stack[top++] = right;
    }
  }
}

}  // namespace engine
