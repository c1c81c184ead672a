#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/async/TaskState.h"

namespace engine {

template <class T>
class Task;

// A task runs at once, up to its first wait, when it is called. Its frame ends itself: on return,
// on an escaping exception (kept as the fault), or through a cancelled wait.
class TaskPromiseBase {
 public:
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) const noexcept {
      std::shared_ptr<TaskStateBase> state = frame.promise().SharedState();
      frame.destroy();
      return TaskStateBase::Complete(std::move(state));
    }
    void await_resume() const noexcept {}
  };

  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { state_->Fail(std::current_exception()); }
  const std::shared_ptr<TaskStateBase>& SharedState() const { return state_; }

 protected:
  std::shared_ptr<TaskStateBase> state_;
};

// Awaitables that park a task accept only task frames; routines have waits of their own.
template <class P>
concept TaskFrame = std::derived_from<P, TaskPromiseBase>;

template <class T>
class TaskPromise final : public TaskPromiseBase {
 public:
  TaskPromise() : typed_(std::make_shared<TaskState<T>>()) { state_ = typed_; }
  Task<T> get_return_object() { return Task<T>(typed_); }
  template <class U>
  void return_value(U&& value) {
    typed_->value.emplace(std::forward<U>(value));
  }

 private:
  std::shared_ptr<TaskState<T>> typed_;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
 public:
  TaskPromise() : typed_(std::make_shared<TaskState<void>>()) { state_ = typed_; }
  Task<void> get_return_object();
  void return_void() noexcept {}

 private:
  std::shared_ptr<TaskState<void>> typed_;
};

}  // namespace engine
