#pragma once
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
  static float Evaluate(Ease ease, float t);
  // "Linear", "InQuad", "OutQuad" ... as authored in data assets and scenes.
  static std::string_view Name(Ease ease);
  static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace engine
