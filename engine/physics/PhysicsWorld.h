#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider;
struct RaycastHit;

// The colliders that ray casts can hit: every collider that is enabled on an active object.
class PhysicsWorld final : public EngineService {
 public:
  explicit PhysicsWorld(Engine&) {}

  void Add(Collider& collider);
  void Remove(Collider& collider);
  size_t ColliderCount() const { return colliders_.size(); }

  // The nearest hit within maxDistance among colliders on the layers of layerMask. Colliders whose
  // object is about to be destroyed are skipped.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) const;

 private:
  std::vector<Collider*> colliders_;  // unordered; each knows its slot
  mutable ColliderTree tree_;
};

}  // namespace engine
