#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

// Building blocks of the level animations: every step is linear unless the caller eases it.
class TweenSteps {
 public:
  // Three scale tweens on Y, Z and X started together at the sequence's end, each with its own
  // value and duration. Returns the X tween (the last one started).
  static engine::Tween AppendScaleAxes(engine::Sequence& sequence, engine::Transform& target, const glm::vec3& to,
                                       const glm::vec3& durations);
  static void AppendScale(engine::Sequence& sequence, engine::Transform& target, const glm::vec3& to, float duration);
};
