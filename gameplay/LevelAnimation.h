#pragma once
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

// Pulses of the merged toy, the build-up of a level and the double pulse of the heads-up counters.
class LevelAnimation {
 public:
  using OnComplete = std::function<void(bool completed)>;
  using OnHalfEvent = std::function<void()>;

  static engine::Sequence& Seq() { return seq; }
  // A pulse (1.05, 0.975, 1) that ends with the target's scale as it was.
  static void TweenLevelCollectAnimation(engine::Transform& target, OnComplete onComplete);
  // The pulse with its first two steps to maxSize and lasting needTime; onHalf when the first ends.
  static void TweenLevelCollectAnimationDouble(engine::Transform& target, float maxSize, float needTime,
                                               OnHalfEvent onHalf, OnComplete onComplete);
  // Toward the camera and back, 0.5 s + 0.5 s, growing to 1.1 on the way.
  static void TweenLevelUpdateAnimation(engine::Transform& target, OnComplete onComplete);
  // The parts grow from nothing as they drop into place, then land with the jelly fall.
  static void TweenLevelGenerateLevelAnimation(const std::vector<engine::Transform*>& targets);

 private:
  static void Pulse(engine::Transform& target, float maxSize, float needTime, OnHalfEvent onHalf,
                    OnComplete onComplete);
  static inline engine::Sequence seq;
};
