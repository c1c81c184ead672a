#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// One clip in a clip player: its playhead, speed, weight and whether it plays.
class AnimationState {
 public:
  AnimationState(std::string name, const AnimationClip* clip) : name_(std::move(name)), clip_(clip) {}

  const std::string& Name() const { return name_; }
  const AnimationClip* Clip() const { return clip_; }
  float Length() const { return clip_ ? clip_->Length() : 0; }

  float Time() const { return time_; }
  void SetTime(float t) { time_ = t; }
  float NormalizedTime() const { return Length() > 0 ? time_ / Length() : 0; }
  float Speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  float Weight() const { return weight_; }
  void SetWeight(float w) { weight_ = w; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

 private:
  friend class Animation;
  std::string name_;
  const AnimationClip* clip_;
  float time_ = 0;
  float speed_ = 1;
  float weight_ = 0;
  bool enabled_ = false;
  bool fromStart_ = false;  // events at the very first frame still fire
  std::vector<TrackBinding> bindings_;  // the clip's tracks tied to their targets when it started
  bool bound_ = false;
  bool warned_ = false;                 // a clip's missing targets are reported once
  WrapMode wrapMode_ = WrapMode::Once;
};

}  // namespace engine
