/*
 * Holds a colour as four floats that convert to and from glm vectors and blend per channel, alpha
 * included, with no clamping of values.
 */
#pragma once
#include <glm/vec4.hpp>

namespace engine {

// Linear RGBA, each 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  explicit Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  glm::vec4 ToVec4() const { return {r, g, b, a}; }

  // The factor t is not limited: 0 gives from, 1 gives to, and 1.5 takes a channel going from 0.2
  // to 0.6 on to 0.8.
  static Color Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
  friend bool operator==(const Color&, const Color&) = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Magenta() { return {1, 0, 1, 1}; }
};

}  // namespace engine
