#pragma once
#include <vector>

namespace engine {

// One key of a curve: the value at a time and the slopes arriving at and leaving it.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// An authored curve: cubic Hermite segments between keys, held flat before the first and after the
// last key. An infinite tangent makes its segment a step that keeps the earlier key's value.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // An empty curve reads 0 everywhere.
  float Evaluate(float time) const;
  // Keeps the keys in time order; a key at the time of an existing one replaces it.
  void AddKey(const Keyframe& key);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  static float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time);
  std::vector<Keyframe> keys_;
};

}  // namespace engine
