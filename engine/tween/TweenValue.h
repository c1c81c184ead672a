#pragma once
#include <cmath>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"

namespace engine {

// The arithmetic a tween needs of a value type: start + change × progress, and snapping to whole units.
template <class T>
struct TweenValue {
  static T Sub(const T& a, const T& b) { return a - b; }
  static T Add(const T& a, const T& b) { return a + b; }
  static T Scale(const T& a, float k) { return a * k; }
  static T Snap(const T& a) {
    // halves go to the even neighbour under the default rounding mode
    if constexpr (std::is_same_v<T, float>) {
      return std::nearbyint(a);
    } else {
      T out = a;
      for (int i = 0; i < T::length(); ++i) out[i] = std::nearbyint(a[i]);
      return out;
    }
  }
};

template <>
struct TweenValue<Color> {
  static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Scale(const Color& a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
  static Color Snap(const Color& a) { return a; }  // colours are never snapped
};

}  // namespace engine
