/*
 * Builds, tests and transforms axis-aligned boxes; collider ray casts use the last two to discard
 * rays before any exact shape test.
 */
#include "engine/physics/Bounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Bounds Bounds::FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
  // The absolute value keeps a negative size from swapping the corners, which would read as an
  // empty box.
  const glm::vec3 half = glm::abs(size) * 0.5f;
  return {center - half, center + half};
}

bool Bounds::Contains(const glm::vec3& p) const {
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
  if (IsEmpty()) return {};
  // centre and half extents: the new half extent on each axis is |M| times the old ones
  const glm::vec3 center = glm::vec3(m * glm::vec4(Center(), 1));
  const glm::vec3 half = Size() * 0.5f;
  // A unit cube turned 45° about z gets 0.707 · 0.5 + 0.707 · 0.5 = 0.707 in x and y.
  glm::vec3 extent(0);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) extent[row] += std::abs(m[col][row]) * half[col];
  return {center - extent, center + extent};
}

bool Bounds::IntersectLine(const glm::vec3& origin, const glm::vec3& direction, float tMin, float tMax, float& enter,
                           float& leave) const {
  if (IsEmpty()) return false;
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this slab: dividing would give 0 · infinity, a NaN, for an origin exactly on a
    // face.
    if (direction[axis] == 0) {
      if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
      continue;
    }
    const float inverse = 1.0f / direction[axis];
    float near = (min[axis] - origin[axis]) * inverse;
    float far = (max[axis] - origin[axis]) * inverse;
    if (near > far) std::swap(near, far);
    tMin = std::max(tMin, near);
    tMax = std::min(tMax, far);
    if (tMin > tMax) return false;
  }
  // An origin inside the box yields the caller's tMin; a miss leaves both outputs untouched.
  enter = tMin;
  leave = tMax;
  return true;
}

}  // namespace engine
