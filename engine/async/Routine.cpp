/*
 * Passes ownership of a coroutine frame along so that one holder at a time destroys it. After
 * Release that duty lies with the caller, and nested waits go to the runner under the parent's id.
 */
#include "engine/async/Routine.h"

#include <utility>

#include "engine/async/RoutineRunner.h"

namespace engine {

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (frame_) frame_.destroy();
    frame_ = std::exchange(other.frame_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

std::coroutine_handle<RoutinePromise> Routine::Release() { return std::exchange(frame_, {}); }

bool RoutinePromise::AwaitNested(Routine child) { return runner_->AwaitNested(id_, std::move(child)); }

}  // namespace engine
