#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Ray.h"

namespace engine {

struct RaycastHit;

// A shape that ray casts can hit. Only colliders that are enabled on an active object take part:
// they join the physics world when enabled and leave it when disabled or destroyed.
class Collider : public Component {
 public:
  ~Collider() override;

  // The shape's box in the object's local space (before its transform).
  virtual Bounds LocalBounds() const = 0;
  // The world box around the shape as it is placed now.
  Bounds WorldBounds() const;
  // The nearest point within maxDistance where the ray enters this shape, whether or not the
  // collider is enabled. A transform scaled to zero on any axis flattens the shape away.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
  // Grows with every change to any collider's shape.
  static unsigned ShapeEpoch() { return shapeEpoch_; }

 protected:
  void OnEnable() final;
  void OnDisable() final;
  // Every change to what LocalBounds gives must call this, so the world's box tree sees it.
  void ShapeChanged() {
    ++shapeVersion_;
    ++shapeEpoch_;
  }
  // The line origin + t·direction is in local space; t measures world distance along the ray, so the
  // direction is not of unit length. On a hit, t lies in [0, maxT] and normal faces the ray's origin.
  virtual bool LocalRaycast(const glm::vec3& origin, const glm::vec3& direction, float maxT, float& t,
                            glm::vec3& normal) const = 0;

 private:
  friend class PhysicsWorld;
  friend class ColliderTree;
  int worldSlot_ = -1;  // position in the physics world's list while registered
  int treeItem_ = -1;   // place in the world's box tree, -1 when not in it
  unsigned shapeVersion_ = 0;
  static inline unsigned shapeEpoch_ = 0;
};

}  // namespace engine
