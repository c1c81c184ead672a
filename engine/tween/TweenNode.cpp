/*
 * Moves one tween along its timeline. Steps and jumps alike go through Goto, which begins the
 * tween on first use, finds the pass for the position, applies it and then raises callbacks. False
 * means that the target is gone, while a tween killed by a callback still returns true.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

TweenNode::TweenNode(float passDuration, Ease defaultEase) : duration(std::max(0.f, passDuration)), ease(defaultEase) {}

double TweenNode::TotalDuration() const {
  if (Infinite()) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * loops;
}

TweenCallbacks& TweenNode::Callbacks() {
  if (!callbacks) callbacks = std::make_unique<TweenCallbacks>();
  return *callbacks;
}

// With a delay of 0.5, 0.4 of it spent and dt 0.3, the wait is 0.1 and the tween moves by 0.2.
bool TweenNode::AdvanceUnhurried(double dt) {
  if (delayElapsed_ < delay) {
    const double wait = delay - delayElapsed_;
    if (dt < wait) {
      delayElapsed_ += dt;
      return true;
    }
    delayElapsed_ = delay;
    dt -= wait;  // the rest of the frame already counts for the tween
  }
  return Goto(position_ + dt);
}

bool TweenNode::Complete() {
  delayElapsed_ = delay;
  return Goto(TotalDuration());
}

bool TweenNode::Goto(double position) {
  inGoto_ = true;
  const bool alive = GotoUnguarded(position);
  inGoto_ = false;
  return alive;
}

TweenNode::Located TweenNode::Locate(double position) const {
  if (position < duration) return {0, position, false};  // the first pass: most tweens, most of the time
  // For 3 loops of 2 s, position 5 is loop 2 at 1, and 6 is loop 2 at 2, done. A finite
  // zero-length tween is done at once.
  if (!Infinite() && position >= TotalDuration()) return {loops - 1, duration, true};
  if (duration <= 0) return {loop_, 0, false};  // an endless zero-length tween holds its end value
  int loop = static_cast<int>(std::floor(position / duration));
  double passPosition = position - static_cast<double>(loop) * duration;
  // Rounding in the division can reach one loop too many just below the end.
  if (!Infinite() && loop > loops - 1) {
    loop = loops - 1;
    passPosition = duration;
  }
  return {loop, passPosition, false};
}

bool TweenNode::GotoUnguarded(double position) {
  if (!started_) {
    started_ = true;
    inverseDuration_ = duration > 0 ? 1.0 / duration : 0.0;
    if (!Begin()) return false;
    Raise(&TweenCallbacks::onStart);
    if (killed_) return true;
  }
  const Located where = Locate(std::max(0.0, position));
  // Each pass crossed is first applied at its end: a jump from 0 to 2.5 with 1 s passes finishes
  // passes 0 and 1 before showing pass 2 at 0.5.
  while (loop_ < where.loop) {
    if (!ApplyPass(loop_, duration)) return false;
    ++loop_;
    OnPassWrap();
  }
  loop_ = where.loop;  // a yoyo sequence may move a child backwards over its passes
  if (!ApplyPass(loop_, where.passPosition)) return false;
  position_ = where.done ? TotalDuration() : std::max(0.0, position);
  if (killed_) return true;
  const bool quietStep = !callbacks && !where.done && !completed_ && passesDone_ == where.loop;
  if (!quietStep) RaisePassCallbacks(where);  // the common step has nothing to raise or record
  return true;
}

void TweenNode::RaisePassCallbacks(const Located& where) {
  Raise(&TweenCallbacks::onUpdate);
  if (killed_) return;
  const int finished = where.done ? loops : where.loop;
  // Moving back lowers the count, so passes crossed again raise onStepComplete again.
  passesDone_ = std::min(passesDone_, finished);
  while (passesDone_ < finished) {
    ++passesDone_;
    Raise(&TweenCallbacks::onStepComplete);
    if (killed_) return;
  }
  if (where.done && !completed_) {
    completed_ = true;
    Raise(&TweenCallbacks::onComplete);
  } else if (!where.done) {
    completed_ = false;
  }
}

// started_ stays set, so a replay keeps the start value first read and does not raise onStart
// again.
void TweenNode::Rewind() {
  if (!started_) return;
  position_ = 0;
  loop_ = 0;
  passesDone_ = 0;
  completed_ = false;
  RewindValues();
}

bool TweenNode::TargetGone() const { return target.index != 0 && Object::Resolve(target) == nullptr; }

}  // namespace engine
