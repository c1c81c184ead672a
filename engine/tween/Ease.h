#pragma once
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace engine {

// Named easing curves: each maps normalised time 0..1 to progress, 0 at 0 and 1 at 1.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  OutBack,
};

class Easing {
 public:
  // Inline: every running tween calls it at every step.
  static float Evaluate(Ease ease, float t) {
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
    constexpr float kBackOvershoot = 1.70158f;
    switch (ease) {
      case Ease::Linear: return t;
      case Ease::InQuad: return t * t;
      case Ease::OutQuad: return t * (2 - t);
      case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
      case Ease::InCubic: return t * t * t;
      case Ease::OutCubic: {
        const float u = t - 1;
        return u * u * u + 1;
      }
      case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        const float u = 2 * t - 2;
        return 0.5f * u * u * u + 1;
      }
      case Ease::InSine: return 1 - std::cos(t * kHalfPi);
      case Ease::OutSine: return std::sin(t * kHalfPi);
      case Ease::InOutSine: return 0.5f * (1 - std::cos(t * std::numbers::pi_v<float>));
      case Ease::OutBack: {
        const float u = t - 1;
        return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
      }
    }
    return t;
  }
  // "Linear", "InQuad", "OutQuad" ... as authored in data assets and scenes.
  static std::string_view Name(Ease ease);
  static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace engine
