#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/TaskPromise.h"
#include "engine/async/TaskState.h"

namespace engine {

// An asynchronous step on the main thread, waiting on wall-clock timers (Delay) and other tasks:
//   Task<> Reveal(CancellationToken token) { co_await Delay(1000, token); Show(); }
//   Reveal(source.Token()).Forget();
// Calling it runs it up to its first wait. A cancelled wait ends the task as Cancelled without
// resuming it (locals are destroyed), and so does awaiting a cancelled task. An exception that
// escapes the body faults the task: an awaiting task gets it rethrown at its co_await; a forgotten
// task logs it. Nothing escapes into the frame loop.
// The frame keeps the parameters, not what they refer to: take values (or weak handles), and never
// make a lambda with captures a task, since the captures die with the closure.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = TaskPromise<T>;

  Task() = default;  // an empty task counts as already succeeded
  explicit Task(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
  Task(Task&&) noexcept = default;
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Forget();
      state_ = std::move(other.state_);
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  // Dropping a running task lets it run on, as if forgotten.
  ~Task() { Forget(); }

  TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Succeeded; }
  bool IsCompleted() const { return Status() != TaskStatus::Running; }
  // The fault of a faulted task (reading it counts as handling it).
  std::exception_ptr Error() const {
    if (!state_) return nullptr;
    state_->MarkObserved();
    return state_->Error();
  }
  // The value of a succeeded task, else null.
  template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
  const U* Result() const {
    if (!state_ || state_->Status() != TaskStatus::Succeeded) return nullptr;
    state_->MarkObserved();
    return &*state_->value;
  }

  // Lets the task run without anyone awaiting it; a fault is then logged.
  void Forget() {
    if (state_) state_->Detach();
    state_.reset();
  }

  class Awaiter {
   public:
    explicit Awaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    bool await_ready() const noexcept {
      return !state_ || (state_->IsCompleted() && state_->Status() != TaskStatus::Cancelled);
    }
    template <TaskFrame P>
    void await_suspend(std::coroutine_handle<P> awaiting) const {
      if (state_->Status() == TaskStatus::Cancelled) {
        TaskStateBase::CancelChain(awaiting, awaiting.promise().SharedState());
        return;
      }
      if (state_->HasContinuation()) throw std::logic_error("a task can be awaited by one task only");
      state_->SetContinuation(awaiting, awaiting.promise().SharedState());
    }
    // Awaiting hands the value over (it is moved out of the task).
    T await_resume() const {
      if (!state_) {
        if constexpr (std::is_void_v<T>) return;
        else throw std::logic_error("awaiting an empty task");
      }
      state_->MarkObserved();
      if (state_->Status() == TaskStatus::Faulted) std::rethrow_exception(state_->Error());
      if constexpr (!std::is_void_v<T>) return std::move(*state_->value);
    }

   private:
    std::shared_ptr<TaskState<T>> state_;
  };

  Awaiter operator co_await() const& { return Awaiter(state_); }
  Awaiter operator co_await() && { return Awaiter(state_); }

 private:
  std::shared_ptr<TaskState<T>> state_;
};

inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(typed_); }

}  // namespace engine
