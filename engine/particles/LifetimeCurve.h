#pragma once
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A value over a particle's normalised age 0..1: linear between keys, held at the ends; without
// keys it is the neutral value (1, or white).
template <class T>
class LifetimeCurve {
 public:
  LifetimeCurve() = default;
  explicit LifetimeCurve(std::vector<std::pair<float, T>> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }

  T Evaluate(float age01) const {
    if (keys_.empty()) return Neutral();
    if (age01 <= keys_.front().first) return keys_.front().second;
    for (size_t i = 1; i < keys_.size(); ++i) {
      const auto& [t1, v1] = keys_[i];
      if (age01 > t1) continue;
      const auto& [t0, v0] = keys_[i - 1];
      return t1 > t0 ? Mix(v0, v1, (age01 - t0) / (t1 - t0)) : v1;
    }
    return keys_.back().second;
  }
  bool Empty() const { return keys_.empty(); }

 private:
  static T Neutral() {
    if constexpr (std::is_same_v<T, Color>) return Color::White();
    else return T(1);
  }
  static T Mix(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, Color>) return Color::Lerp(a, b, t);
    else return a + (b - a) * t;
  }

  std::vector<std::pair<float, T>> keys_;  // (age, value), sorted by age
};

using FloatOverLifetime = LifetimeCurve<float>;
using ColorOverLifetime = LifetimeCurve<Color>;

}  // namespace engine
