/*
 * Runs one controller state at a time. Enter is the single way into a state: it rewinds, binds the
 * clip and poses the object at once, leaving the start events to the next Update. Update moves the
 * playhead, fires events, samples, and then tests transitions, so exit times are judged on the new
 * time. A current_ of -1 means no state has been entered, and Update does nothing then.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::SetController(const AnimatorController* controller) {
  controller_ = controller;
  current_ = -1;
  if (controller_ && IsActiveAndEnabled()) Enter(controller_->DefaultState());
}

void Animator::Start() {
  // Skipped when a state was already entered before Start, so an early Play is not overridden.
  if (controller_ && current_ < 0) Enter(controller_->DefaultState());
}

// Expects a valid index into the controller's states. Bindings are cleared before the clip test,
// so a state without a clip keeps none from the previous state.
void Animator::Enter(int state) {
  current_ = state;
  time_ = 0;
  fromStart_ = true;
  const AnimationClip* clip = controller_->States()[static_cast<size_t>(state)].clip;
  bindings_.clear();
  if (!clip) return;
  // the state's tracks are tied to their targets once, as it is entered
  int missing = 0;
  bindings_ = clip->Bind(GetGameObject(), missing);
  clip->Sample(bindings_, 0);
}

void Animator::Play(std::string_view state) {
  if (!controller_) return;
  // An unknown name leaves the current state running.
  int index = controller_->FindState(state);
  if (index >= 0) Enter(index);
}

const std::string& Animator::CurrentStateName() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  if (!controller_ || current_ < 0) return none;
  return controller_->States()[static_cast<size_t>(current_)].name;
}

float Animator::NormalizedTime() const {
  if (!controller_ || current_ < 0) return 0;
  const AnimationClip* clip = controller_->States()[static_cast<size_t>(current_)].clip;
  float length = clip ? clip->Length() : 0;
  // Not wrapped, so 3 seconds into a 2 second loop gives 1.5. A state without a clip or length
  // counts as finished, which lets exit times up to 1 pass immediately.
  return length > 0 ? time_ / length : 1;
}

// Takes the first transition that qualifies, so their order in the controller is their priority. A
// trigger is consumed only by the transition taken; otherwise it stays set for later frames.
bool Animator::FollowTransition() {
  for (const AnimatorController::Transition& t : controller_->Transitions()) {
    if (t.from != AnimatorController::kAnyState && t.from != current_) continue;
    if (t.hasTrigger && !IsTriggerSet(t.triggerHash)) continue;
    // A negative exit time means the transition does not wait for the clip.
    if (t.exitTime >= 0 && NormalizedTime() < t.exitTime) continue;
    // A trigger-less transition from any state would fire every frame into itself.
    if (t.from == AnimatorController::kAnyState && !t.hasTrigger && t.to == current_) continue;
    if (t.hasTrigger) triggers_.erase(t.triggerHash);
    Enter(t.to);
    return true;
  }
  return false;
}

void Animator::Update() {
  if (!controller_ || current_ < 0) return;
  const AnimatorController::State& state = controller_->States()[static_cast<size_t>(current_)];
  const float from = time_;
  time_ += Time::DeltaTime() * speed_ * state.speed;
  if (const AnimationClip* clip = state.clip) {
    const Ref<Animator> self(this);
    const bool includeFrom = fromStart_;
    fromStart_ = false;
    clip->FireEventsAlong(GetGameObject(), from, time_, includeFrom, clip->IsLooping());
    // An event may have destroyed this animator or removed its controller, so both are checked
    // before members are used again.
    if (!self || !controller_) return;
    clip->Sample(bindings_, time_);
  }
  // Called once, so at most one transition is followed per frame, even when the next state's
  // conditions already hold.
  FollowTransition();
}

const FieldTable<Animator>& Animator::Fields() {
  using T = Animator;
  static const auto table = FieldTable<T>()
                                .Add("controller", &T::controller_)
                                .Add("speed", &T::speed_, &T::SetSpeed);
  return table;
}

void Animator::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
}

}  // namespace engine
