/*
 * Holds the registered colliders and finds the nearest one a ray hits. The tree proposes
 * candidates by their boxes, the layer and destruction checks weed some out, and Collider::Raycast
 * decides on the exact shape. Each collider stores its own slot in the list, which makes removal
 * quick but must be kept right on every move.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
namespace {

bool OnLayers(const GameObject& object, int layerMask) {
  const int layer = object.Layer();
  // A shift by a negative amount or by 32 and more would be undefined.
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

bool Doomed(const Collider& collider) {
  return collider.IsPendingDestroy() || collider.GetGameObject().IsPendingDestroy();
}

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
  if (collider.worldSlot_ >= 0) return;
  collider.worldSlot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&collider);
  tree_.Added();
}

void PhysicsWorld::Remove(Collider& collider) {
  const int slot = collider.worldSlot_;
  if (slot < 0 || static_cast<size_t>(slot) >= colliders_.size() || colliders_[static_cast<size_t>(slot)] != &collider)
    return;
  Collider* last = colliders_.back();
  colliders_[static_cast<size_t>(slot)] = last;
  // The last collider fills the gap, so the list order changes: removing slot 1 of 4 moves slot 3
  // there. When the leaving collider is itself the last, this line sets its slot again, so the
  // reset to -1 has to come later.
  last->worldSlot_ = slot;
  colliders_.pop_back();
  collider.worldSlot_ = -1;
  tree_.Removed(collider);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) const {
  bool found = false;
  int foundSlot = -1;
  RaycastHit candidate;
  // each hit shortens the reach, so farther boxes are not visited; of hits at the same distance the
  // collider latest in the list wins, whatever order the tree meets them in
  tree_.Query(colliders_, ray, maxDistance, [&](const Collider& collider, float, float reach) {
    if (!OnLayers(collider.GetGameObject(), layerMask) || Doomed(collider)) return reach;
    if (!collider.Raycast(ray, reach, candidate)) return reach;
    // Testing into a separate candidate leaves the best hit untouched when a tie is lost here.
    if (found && candidate.distance == hit.distance && collider.worldSlot_ < foundSlot) return reach;
    found = true;
    foundSlot = collider.worldSlot_;
    hit = candidate;
    return candidate.distance;
  });
  return found;
}

}  // namespace engine
