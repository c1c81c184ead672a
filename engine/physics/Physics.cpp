/*
 * Hands ray casts to the current engine's physics world; the form without a hit runs the same
 * search and drops the details.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  return Engine::Current().Service<PhysicsWorld>().Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  RaycastHit ignored;
  return Raycast(ray, ignored, maxDistance, layerMask);
}

}  // namespace engine
