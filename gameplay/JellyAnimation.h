#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

// Squash and stretch of one object and the tilt of the level toward a pop. One shared sequence:
// a new jelly animation stops the one before it.
class JellyAnimation {
 public:
  using OnComplete = std::function<void(bool completed)>;

  static engine::Sequence& Seq() { return seq; }
  static void Kill();  // without completing
  // A part is picked up: a wobble around scale 1, ending at exactly (1, 1, 1).
  static void TweenJellyTakeAnimation(engine::Transform& target);
  // The same wobble around the target's current scale.
  static void TweenJellyStayAnimation(engine::Transform& target);
  // A part lands: completes the running animation first, then wobbles around localScale (the
  // current scale when it is zero) and ends exactly there. onComplete sees true on completion and
  // false when the sequence is killed (a completion is followed by a kill).
  static void TweenJellyFallAnimation(engine::Transform& target, OnComplete onComplete, glm::vec3 localScale);
  // Tilts the target toward the world point and back, 0.3 s + 0.3 s.
  static void TweenInclineAnimation(engine::Transform& target, const glm::vec3& point);

  // The tilt in degrees for an angle (0..180) between the point-to-target line and the target's up.
  static float InclineDegrees(float angle);

  static float RandomWeightShort(float scale);  // scale ± 0.03
  static float RandomTimeShort();               // 0.1 .. 0.2 s
  static float RandomWeightShort();             // 0.95 .. 1.05
  static float RandomWeightLong();              // 1 .. 1.2
  static int RandomRotate();                    // -3 .. 2
  static float RandomTimeLong();                // 0.4 .. 0.6 s

 private:
  static void Wobble(engine::Sequence& sequence, engine::Transform& target, const glm::vec3& around, float firstY,
                     float firstYTime, float secondY);
  static inline engine::Sequence seq;
};
