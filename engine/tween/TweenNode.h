#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCallback.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class SequenceNode;

// The timing of one tween or sequence: passes, loops, ease, delay and the callbacks, driven either
// by the tween manager (top level) or by the sequence that holds it. Settings are read as the node
// runs, so they are meant to be made before it starts.
class TweenNode {
 public:
  explicit TweenNode(float passDuration, Ease defaultEase);
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;
  static void* operator new(std::size_t size) { return TweenPool::Allocate(size); }
  static void operator delete(void* node, std::size_t size) { TweenPool::Free(node, size); }

  float duration;  // one pass, seconds
  int loops = 1;   // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease;
  std::unique_ptr<AnimationCurve> curve;  // replaces the ease when set
  float delay = 0;
  float timeScale = 1;
  bool ignoreTimeScale = false;
  bool paused = false;
  bool snapping = false;  // whole units, for the value tweens that support it
  ObjectHandle target;    // lookup key; once set, the node ends quietly when the object is gone
  std::unique_ptr<TweenCallbacks> callbacks;

  TweenId id;
  SequenceNode* parent = nullptr;

  bool Started() const { return started_; }
  bool Completed() const { return completed_; }
  bool Killed() const { return killed_; }
  bool Lost() const { return lost_; }  // its target went away
  bool Running() const { return inGoto_; }
  bool Infinite() const { return loops < 0; }
  double Position() const { return position_; }
  int CompletedLoops() const { return passesDone_; }
  double TotalDuration() const;  // infinity for endless loops

  // Top level: spends the delay first, then moves on by dt. False when the target is gone.
  bool Advance(double dt) {
    // the common step: a started tween, its delay spent, moving within its first pass, nothing to raise
    const double next = position_ + dt;
    if (started_ && !callbacks && delayElapsed_ >= delay && next >= 0 && next < duration && loop_ == 0 &&
        passesDone_ == 0 && !completed_ && !killed_)
      return StepWithinFirstPass(next);
    return AdvanceUnhurried(dt);
  }
  // Moves to a point of the whole timeline (every pass, no delay), raising the callbacks on the way:
  // start (first time), values applied, update, step complete per finished pass, complete.
  bool Goto(double position);
  // Skips the delay and moves to the end. False when the target is gone.
  bool Complete();
  // Back to the start of the first pass with the start values applied; raises nothing.
  void Rewind();
  void MarkKilled() { killed_ = true; }
  TweenCallbacks& Callbacks();
  void Raise(TweenCallback TweenCallbacks::*slot) {
    if (callbacks) (callbacks.get()->*slot).Fire();
  }
  void MarkLost() { lost_ = killed_ = true; }

  virtual std::size_t ChildCount() const { return 0; }
  virtual TweenNode* Child(std::size_t) const { return nullptr; }

 protected:
  // Eased progress 0..1 of a point within a pass; backward passes of a yoyo run the curve backwards.
  float Progress(int loop, double passPosition) const {
    float f = duration > 0 ? static_cast<float>(passPosition * inverseDuration_) : 1.f;
    f = std::clamp(f, 0.f, 1.f);
    if (loopType == LoopType::Yoyo && (loop & 1)) f = 1 - f;
    return curve ? curve->Evaluate(f) : Easing::Evaluate(ease, f);
  }
  bool TargetGone() const;  // a target was set and its object is gone

  virtual bool Begin() = 0;  // reads start values; false when the target is gone
  virtual bool ApplyPass(int loop, double passPosition) = 0;
  virtual void OnPassWrap() {}  // a pass ended and the next one begins
  virtual void RewindValues() = 0;

 private:
  struct Located {
    int loop;
    double passPosition;
    bool done;
  };
  Located Locate(double position) const;
  bool AdvanceUnhurried(double dt);
  bool StepWithinFirstPass(double position) {
    inGoto_ = true;
    const bool alive = ApplyPass(0, position);
    if (alive) {
      position_ = position;
      if (callbacks && !killed_) RaisePassCallbacks({0, position, false});  // a setter gave it callbacks
    }
    inGoto_ = false;
    return alive;
  }
  bool GotoUnguarded(double position);
  void RaisePassCallbacks(const Located& where);

  double delayElapsed_ = 0;
  double position_ = 0;
  double inverseDuration_ = 0;  // fixed when the node starts, like the duration
  int loop_ = 0;
  int passesDone_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool lost_ = false;
  bool inGoto_ = false;
};

}  // namespace engine
