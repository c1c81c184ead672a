/*
 * Plays scale pulses, a lift toward the camera and the drop of a level's parts into place. Both
 * collect animations run through Pulse(), and each animation first completes whatever the static
 * sequence holds. In the build-up each part gets a sequence of its own and passes to
 * JellyAnimation when it lands.
 */
#include "gameplay/LevelAnimation.h"

#include "engine/core/RandomSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "gameplay/JellyAnimation.h"
#include "gameplay/TweenSteps.h"

namespace {
constexpr float kPulseSize = 1.05f;
constexpr float kPulseTime = 0.1f;
constexpr float kPulseRebound = 0.975f;
constexpr float kSettleTime = 0.3f;
constexpr float kLiftZ = -1.5f;
constexpr float kLiftScale = 1.1f;
constexpr float kLiftTime = 0.5f;
constexpr float kDropHeight = 0.5f;
constexpr float kGrowTime = 0.3f;
}  // namespace

// The steps are absolute scales, not multiples of the target's own: maxSize, 0.975, then 1. The
// completion handler then writes back the scale saved at the start, which causes no jump for a
// target that rests at 1.
void LevelAnimation::Pulse(engine::Transform& target, float maxSize, float needTime, OnHalfEvent onHalf,
                           OnComplete onComplete) {
  seq.Kill(true);
  const glm::vec3 s = target.LocalScale();
  engine::Sequence pulse = engine::Tweens::NewSequence();
  engine::Tween half = TweenSteps::AppendScaleAxes(pulse, target, glm::vec3(maxSize), glm::vec3(needTime));
  if (onHalf) half.OnComplete(std::move(onHalf));
  TweenSteps::AppendScaleAxes(pulse, target, glm::vec3(kPulseRebound), glm::vec3(needTime));
  TweenSteps::AppendScale(pulse, target, glm::vec3(1), kSettleTime);
  engine::Ref<engine::Transform> held(&target);
  pulse.OnComplete([held, s, onComplete] {
    if (held) held->SetLocalScale(s);
    if (onComplete) onComplete(true);
  });
  pulse.OnKill([onComplete] {
    if (onComplete) onComplete(false);
  });
}

void LevelAnimation::TweenLevelCollectAnimation(engine::Transform& target, OnComplete onComplete) {
  Pulse(target, kPulseSize, kPulseTime, nullptr, std::move(onComplete));
}

void LevelAnimation::TweenLevelCollectAnimationDouble(engine::Transform& target, float maxSize, float needTime,
                                                      OnHalfEvent onHalf, OnComplete onComplete) {
  Pulse(target, maxSize, needTime, std::move(onHalf), std::move(onComplete));
}

void LevelAnimation::TweenLevelUpdateAnimation(engine::Transform& target, OnComplete) {
  using engine::Tweens;
  // The jelly wobble writes scale too, so on the same target it would compete with the scale
  // tweens below.
  JellyAnimation::Kill();
  seq.Kill(true);
  // Read after the kill above, which completes an earlier lift and so returns the target to its
  // resting depth. Read before it, a depth from the middle of the lift would become the one to
  // return to.
  const float z0 = target.Position().z;
  seq = Tweens::NewSequence()
            .Append(Tweens::MoveAxis(target, engine::Axis::Z, kLiftZ, kLiftTime).SetEase(engine::Ease::InCubic))
            .Join(Tweens::Scale(target, kLiftScale, kLiftTime).SetEase(engine::Ease::Linear))
            .Append(Tweens::MoveAxis(target, engine::Axis::Z, z0, kLiftTime).SetEase(engine::Ease::Linear))
            .Join(Tweens::Scale(target, 1.0f, kLiftTime).SetEase(engine::Ease::Linear));
  seq.SetEase(engine::Ease::OutCubic);
}

void LevelAnimation::TweenLevelGenerateLevelAnimation(const std::vector<engine::Transform*>& targets) {
  using engine::Tweens;
  seq.Kill(true);
  for (engine::Transform* target : targets) {
    if (!target) continue;
    // The resting position and scale are saved before they are overwritten, as they are where the
    // tweens end: a part resting at z 2 starts from z 2.5 at scale 0.
    const glm::vec3 p = target->LocalPosition();
    const glm::vec3 s = target->LocalScale();
    target->SetLocalPosition(p + glm::vec3(0, 0, kDropHeight));
    target->SetLocalScale(glm::vec3(0));
    // The shortest drop equals the 0.3 s of growth, so a part has its full scale by the time it
    // lands. The fall is passed a zero scale and therefore wobbles around that current one.
    const float dropTime = engine::Random::Range(0.3f, 0.6f);
    // Falls share one jelly sequence, so a part that lands completes the wobble of the part before
    // it.
    engine::Ref<engine::Transform> held(target);
    Tweens::NewSequence()
        .Append(Tweens::Scale(*target, s, kGrowTime).SetEase(engine::Ease::Linear))
        .Join(Tweens::LocalMove(*target, p, dropTime).SetEase(engine::Ease::InCubic).OnComplete([held] {
          if (held) JellyAnimation::TweenJellyFallAnimation(*held, nullptr, glm::vec3(0));
        }));
  }
}
