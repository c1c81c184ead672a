#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace uikit {

// Signed distances in the unit square (0..1 on both axes, y up): negative inside the shape.
using Shape = std::function<float(glm::vec2)>;

inline float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }

// A box of the given half size with rounded corners of radius r.
inline float RoundBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float r) {
  const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(r);
  return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// A stroke from a to b of the given half width, with round ends.
inline float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - halfWidth;
}

// A closed polygon (any winding).
inline float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const glm::vec2 e = v[j] - v[i], w = p - v[i];
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

inline float Union(float a, float b) { return std::min(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
// The outline of a shape, of the given half width.
inline float Ring(float d, float halfWidth) { return std::abs(d) - halfWidth; }

}  // namespace uikit
