#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

// What a ray cast met: the collider, the world point and normal there, and the distance from the
// ray's origin. The collider is held weakly, so a hit kept past its object's end reads as empty.
struct RaycastHit {
  Ref<Collider> collider;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;

  Collider* GetCollider() const { return collider.Get(); }
  Transform* GetTransform() const {
    Collider* c = collider.Get();
    return c ? &c->GetTransform() : nullptr;
  }
};

}  // namespace engine
