/*
 * Carries a task's outcome from its frame to whoever awaits or forgets it. Complete and
 * CancelChain both take the awaiting frame out of the state: the first returns it to be resumed,
 * the second destroys it and moves on to its own awaiter. A fault is logged only for a detached
 * task whose outcome was not observed.
 */
#include "engine/async/TaskState.h"

#include <utility>

#include "engine/async/ErrorText.h"
#include "engine/core/Log.h"

namespace engine {

void TaskStateBase::Fail(std::exception_ptr error) {
  status_ = TaskStatus::Faulted;
  error_ = std::move(error);
}

void TaskStateBase::Detach() {
  if (detached_ || observed_) return;
  detached_ = true;
  if (IsCompleted()) LogIfLost();
}

void TaskStateBase::SetContinuation(std::coroutine_handle<> frame, std::shared_ptr<TaskStateBase> state) {
  observed_ = true;
  continuation_ = {frame, std::move(state)};
}

std::coroutine_handle<> TaskStateBase::Complete(std::shared_ptr<TaskStateBase> state) {
  // Fail has already set Faulted if the body threw, so only a normal return becomes Succeeded.
  if (state->status_ == TaskStatus::Running) state->status_ = TaskStatus::Succeeded;
  Continuation next = std::exchange(state->continuation_, {});
  if (next.frame) return next.frame;
  if (state->detached_) state->LogIfLost();
  return std::noop_coroutine();
}

void TaskStateBase::CancelChain(std::coroutine_handle<> frame, std::shared_ptr<TaskStateBase> state) {
  while (frame) {
    state->status_ = TaskStatus::Cancelled;
    Continuation next = std::exchange(state->continuation_, {});
    frame.destroy();
    frame = next.frame;
    state = std::move(next.state);
  }
}

void TaskStateBase::LogIfLost() const {
  if (status_ == TaskStatus::Faulted && !observed_) Log::Error("Task failed: " + ErrorText(error_));
}

}  // namespace engine
