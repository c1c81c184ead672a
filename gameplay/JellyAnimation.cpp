/*
 * Builds scale wobbles and a tilt out of tween steps, with random targets and durations for the
 * wobbles. They all share one static sequence, which each animation kills before it starts its
 * own. Take, stay and tilt cut the old one off where it stands, while the fall completes it first.
 * DrawAround() supplies the random steps that Wobble() and the fall append before settling on an
 * exact scale.
 */
#include "gameplay/JellyAnimation.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <algorithm>
#include <cmath>

#include "engine/core/Ref.h"
#include "engine/core/RandomSource.h"
#include "engine/tween/Tweens.h"
#include "gameplay/TweenSteps.h"

namespace {
constexpr float kSettleTime = 0.3f;
constexpr float kInclineTime = 0.3f;

// r(v ± 0.03) for each axis and a fresh t for each, drawn Y, Z, X in that order.
struct AxisDraw {
  glm::vec3 to;
  glm::vec3 durations;
};

AxisDraw DrawAround(const glm::vec3& around) {
  AxisDraw draw{};
  // Each axis takes its scale first and its duration second, so another order would hand the axes
  // different values from the same random sequence.
  for (int axis : {1, 2, 0}) {
    draw.to[axis] = JellyAnimation::RandomWeightShort(around[axis]);
    draw.durations[axis] = JellyAnimation::RandomTimeShort();
  }
  return draw;
}
}  // namespace

float JellyAnimation::RandomWeightShort(float scale) { return engine::Random::Range(scale - 0.03f, scale + 0.03f); }
float JellyAnimation::RandomTimeShort() { return engine::Random::Range(0.1f, 0.2f); }
float JellyAnimation::RandomWeightShort() { return engine::Random::Range(0.95f, 1.05f); }
float JellyAnimation::RandomWeightLong() { return engine::Random::Range(1.0f, 1.2f); }
int JellyAnimation::RandomRotate() { return engine::Random::Range(-3, 3); }
float JellyAnimation::RandomTimeLong() { return engine::Random::Range(0.4f, 0.6f); }

void JellyAnimation::Kill() { seq.Kill(false); }

void JellyAnimation::Wobble(engine::Sequence& sequence, engine::Transform& target, const glm::vec3& around,
                            float firstY, float firstYTime, float secondY) {
  AxisDraw first = DrawAround(around);
  // A negative firstY or firstYTime means "keep the random draw": take passes -1 for both, while
  // stay passes the current Y scale and 0.1 s.
  first.to.y = firstY < 0 ? first.to.y : firstY;
  first.durations.y = firstYTime < 0 ? first.durations.y : firstYTime;
  TweenSteps::AppendScaleAxes(sequence, target, first.to, first.durations);
  AxisDraw second = DrawAround(around);
  second.to.y = secondY;
  second.durations.y = kSettleTime;
  TweenSteps::AppendScaleAxes(sequence, target, second.to, second.durations);
  TweenSteps::AppendScale(sequence, target, around, kSettleTime);
}

void JellyAnimation::TweenJellyTakeAnimation(engine::Transform& target) {
  seq.Kill(false);
  seq = engine::Tweens::NewSequence();
  Wobble(seq, target, glm::vec3(1), -1, -1, 1);
}

void JellyAnimation::TweenJellyStayAnimation(engine::Transform& target) {
  const glm::vec3 s = target.LocalScale();
  seq.Kill(false);
  seq = engine::Tweens::NewSequence();
  Wobble(seq, target, s, s.y, 0.1f, s.y);
}

void JellyAnimation::TweenJellyFallAnimation(engine::Transform& target, OnComplete onComplete, glm::vec3 localScale) {
  // Completing comes before the scale is read, because the completion handler of an earlier fall
  // puts the exact resting scale back. Read earlier, a scale from the middle of a wobble could
  // become the new resting one.
  seq.Kill(true);
  const glm::vec3 s = localScale == glm::vec3(0) ? target.LocalScale() : localScale;
  seq = engine::Tweens::NewSequence();
  const AxisDraw first = DrawAround(s);
  TweenSteps::AppendScaleAxes(seq, target, first.to, first.durations);
  TweenSteps::AppendScale(seq, target, s, kSettleTime);
  // The handlers run after this call returns, so the target is held by a reference and checked;
  // onComplete is called even if the target is gone.
  engine::Ref<engine::Transform> held(&target);
  seq.OnComplete([held, s, onComplete] {
    if (held) held->SetLocalScale(s);
    if (onComplete) onComplete(true);
  });
  seq.OnKill([onComplete] {
    if (onComplete) onComplete(false);
  });
}

// The tilt climbs from 2 to 4 degrees between 0 and 90, drops back to about 2 just past 90 and
// reaches 4 again at 180, so 45 and 135 both give 3.
float JellyAnimation::InclineDegrees(float angle) { return 2.0f * (angle + (angle > 90.0f ? 0.0f : 90.0f)) / 90.0f; }

void JellyAnimation::TweenInclineAnimation(engine::Transform& target, const glm::vec3& point) {
  const glm::vec3 away = target.Position() - point;
  const float length = glm::length(away);
  // A point on the target itself has no direction and counts as angle 0. The clamp keeps rounding
  // from pushing the cosine outside the range acos accepts, which would give NaN.
  const float cosine = length > 1e-6f ? std::clamp(glm::dot(away / length, glm::normalize(target.Up())), -1.0f, 1.0f) : 1.0f;
  const float angle = glm::degrees(std::acos(cosine));
  const float k = InclineDegrees(angle);
  // For a target at the origin with up (0, 1, 0) and a point at (1, 1, 0), the angle is 135 and k
  // is 3, so the tilt is (3, -3, 0).
  const glm::vec3 tilt(angle > 90.0f ? k : -k, target.Position().x > point.x ? k : -k, 0);
  seq.Kill(false);
  seq = engine::Tweens::NewSequence()
            .Append(engine::Tweens::LocalRotate(target, tilt, kInclineTime))
            .Append(engine::Tweens::LocalRotate(target, glm::vec3(0), kInclineTime));
}
