/*
 * Adds linear scale steps to the end of a sequence, either one tween per axis or one for the whole
 * vector.
 */
#include "gameplay/TweenSteps.h"

#include "engine/tween/Tweens.h"

engine::Tween TweenSteps::AppendScaleAxes(engine::Sequence& sequence, engine::Transform& target, const glm::vec3& to,
                                          const glm::vec3& durations) {
  using engine::Axis;
  using engine::Tweens;
  engine::Tween x = Tweens::ScaleAxis(target, Axis::X, to.x, durations.x).SetEase(engine::Ease::Linear);
  // Append puts Y after what the sequence already holds; Join starts Z and X beside it instead of
  // after it.
  sequence.Append(Tweens::ScaleAxis(target, Axis::Y, to.y, durations.y).SetEase(engine::Ease::Linear))
      .Join(Tweens::ScaleAxis(target, Axis::Z, to.z, durations.z).SetEase(engine::Ease::Linear))
      .Join(x);
  return x;
}

void TweenSteps::AppendScale(engine::Sequence& sequence, engine::Transform& target, const glm::vec3& to,
                             float duration) {
  sequence.Append(engine::Tweens::Scale(target, to, duration).SetEase(engine::Ease::Linear));
}
