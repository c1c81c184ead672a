#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
constexpr float kBackOvershoot = 1.70158f;

constexpr std::array<std::pair<Ease, std::string_view>, 11> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::OutBack, "OutBack"},
}};

float OutBack(float t) {
  const float u = t - 1;
  return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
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
    case Ease::OutBack: return OutBack(t);
  }
  return t;
}

std::string_view Easing::Name(Ease ease) {
  for (const auto& [value, name] : kNames)
    if (value == ease) return name;
  return "Linear";
}

std::optional<Ease> Easing::FromName(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (text == name) return value;
  return std::nullopt;
}

}  // namespace engine
