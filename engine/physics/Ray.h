#pragma once
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A half line. The direction is kept at unit length, so distances along the ray are world units.
struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};

  Ray() = default;
  // A zero direction stays zero: such a ray hits nothing.
  Ray(const glm::vec3& from, const glm::vec3& towards)
      : origin(from), direction(glm::dot(towards, towards) > 0 ? glm::normalize(towards) : glm::vec3(0)) {}

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
