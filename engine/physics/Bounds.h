#pragma once
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box given by its corners. An empty box (min above max) contains nothing.
struct Bounds {
  glm::vec3 min{1};
  glm::vec3 max{-1};

  static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size);
  bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return max - min; }
  // Inline: ray trees and mesh boxes grow a box by every corner they hold.
  void Encapsulate(const glm::vec3& point) {
    if (IsEmpty()) {
      min = max = point;
      return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Encapsulate(const Bounds& other) {
    if (other.IsEmpty()) return;
    Encapsulate(other.min);
    Encapsulate(other.max);
  }
  bool Contains(const glm::vec3& point) const;
  // The box that holds this one after the affine transform.
  Bounds Transformed(const glm::mat4& m) const;
  // Distances at which a line o + t·d enters and leaves the box (slab test). False when it misses
  // the box or the part of the line in [tMin, tMax] does. The direction need not be unit length.
  bool IntersectLine(const glm::vec3& origin, const glm::vec3& direction, float tMin, float tMax, float& enter,
                     float& leave) const;
};

}  // namespace engine
