/*
 * Stores keys in strictly rising time order and interpolates between the two that surround a time.
 * Every constructor path goes through AddKey, which keeps that order for Evaluate's binary search.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The input may be unsorted; of two keys at one time the later in the list wins.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  // With equal times the second key replaces the first, and slope 0 avoids dividing by zero.
  const float slope = span != 0 ? (valueEnd - valueStart) / span : 0;
  return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time)
    *at = key;
  else
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Finds the first key after time, so a time exactly on an inner key starts the segment that
  // leaves it.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  return EvaluateSegment(*(next - 1), *next, time);
}

float AnimationCurve::EvaluateSegment(const Keyframe& from, const Keyframe& to, float time) {
  if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  // Tangents are slopes per unit of time, so they are scaled by span below. EaseInOut(0, 0, 1, 1)
  // at 0.25 has h01 = 0.1875 - 0.03125, giving 0.15625.
  const float s = (time - from.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

}  // namespace engine
