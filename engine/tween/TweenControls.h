#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenCallback;
struct TweenCallbacks;
class TweenNode;
class TweenManager;

// The settings and controls shared by tween and sequence handles. A handle is weak: once its tween
// is killed or has completed, every call does nothing and the queries answer "inactive".
template <class Self>
class TweenControls {
 public:
  Self& SetEase(Ease ease);
  Self& SetEase(const AnimationCurve& curve);  // the curve maps normalised time 0..1 to progress
  // 0 plays once like 1; -1 or below loops for ever.
  Self& SetLoops(int count, LoopType type = LoopType::Restart);
  Self& SetDelay(float seconds);
  Self& SetTimeScale(float scale);
  Self& SetIgnoreTimeScale(bool ignore = true);
  Self& SetTarget(const Object& target);
  Self& SetSnapping(bool snap = true);  // whole units, halves to even, every update
  Self& OnStart(std::function<void()> callback);
  Self& OnUpdate(std::function<void()> callback);
  Self& OnStepComplete(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);
  Self& OnKill(std::function<void()> callback);

  void Kill(bool complete = false);
  void Pause();
  void Play();

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsNested() const;
  float Duration(bool includeLoops = true) const;  // infinity for endless loops
  float Elapsed() const;                            // on the whole timeline, delay not counted
  int CompletedLoops() const;
  TweenId Id() const { return id_; }
  explicit operator bool() const { return IsActive(); }

 protected:
  TweenControls() = default;
  explicit TweenControls(TweenId id) : id_(id) {}
  TweenNode* Node() const;
  static TweenManager* Manager();
  Self& Me() { return static_cast<Self&>(*this); }
  Self& SetCallback(TweenCallback TweenCallbacks::*slot, std::function<void()> callback);

  TweenId id_;
};

}  // namespace engine
