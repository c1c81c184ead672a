#include "engine/physics/Collider.h"

#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
namespace {

// Below this the transform has collapsed an axis and has no usable inverse.
constexpr float kMinDeterminant = 1e-12f;

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

Collider::~Collider() {
  // normally OnDisable has already left the world; this covers objects torn down without hooks
  if (worldSlot_ >= 0 && Engine::HasCurrent())
    if (PhysicsWorld* world = Engine::Current().FindService<PhysicsWorld>()) world->Remove(*this);
}

void Collider::OnEnable() { Engine::Current().Service<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = Engine::Current().FindService<PhysicsWorld>()) world->Remove(*this);
}

Bounds Collider::WorldBounds() const { return LocalBounds().Transformed(GetTransform().LocalToWorldMatrix()); }

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  if (!(maxDistance >= 0) || !IsFinite(ray.origin) || !IsFinite(ray.direction)) return false;
  const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
  float enter = 0, leave = 0;
  if (!LocalBounds().Transformed(toWorld).IntersectLine(ray.origin, ray.direction, 0, maxDistance, enter, leave))
    return false;
  const glm::mat3 linear(toWorld);
  if (std::abs(glm::determinant(linear)) < kMinDeterminant) return false;
  const glm::mat4 toLocal = GetTransform().WorldToLocalMatrix();
  const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1));
  const glm::vec3 direction = glm::mat3(toLocal) * ray.direction;
  float t = 0;
  glm::vec3 localNormal(0);
  if (!LocalRaycast(origin, direction, maxDistance, t, localNormal)) return false;
  // normals go to world space through the inverse transpose, which keeps them upright under scaling
  glm::vec3 normal = glm::transpose(glm::mat3(toLocal)) * localNormal;
  const float length = glm::length(normal);
  normal = length > 0 ? normal / length : -ray.direction;
  hit.collider = Ref<Collider>(const_cast<Collider*>(this));
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = normal;
  return true;
}

}  // namespace engine
