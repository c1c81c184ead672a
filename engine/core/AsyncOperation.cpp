/*
 * Sets the done state before raising completion, so a callback added from within another runs
 * immediately and is not lost when the list is cleared.
 */
#include "engine/core/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (done_) {
    callback();
    return;
  }
  completed_.Subscribe(std::move(callback));
}

void AsyncOperation::Complete() {
  progress_ = 1;
  done_ = true;
  completed_.Raise();
  completed_.Clear();
}

}  // namespace engine
