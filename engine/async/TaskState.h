#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/async/TaskStatus.h"

namespace engine {

// What a task's frame and the handles to it share: the outcome, and the one task awaiting it.
// The frame ends itself; a handle only reads the outcome.
class TaskStateBase {
 public:
  virtual ~TaskStateBase() = default;

  TaskStatus Status() const { return status_; }
  bool IsCompleted() const { return status_ != TaskStatus::Running; }
  std::exception_ptr Error() const { return error_; }

  void Fail(std::exception_ptr error);
  // Nobody will read the outcome any more: a fault is logged instead of being lost.
  void Detach();
  void MarkObserved() { observed_ = true; }
  void SetContinuation(std::coroutine_handle<> frame, std::shared_ptr<TaskStateBase> state);
  bool HasContinuation() const { return static_cast<bool>(continuation_.frame); }

  // The body has returned or thrown and its frame is gone: records the outcome and gives the
  // awaiting frame to resume (or a no-op).
  static std::coroutine_handle<> Complete(std::shared_ptr<TaskStateBase> state);
  // Ends a suspended task as cancelled: destroys its frame, then that of every task awaiting it.
  static void CancelChain(std::coroutine_handle<> frame, std::shared_ptr<TaskStateBase> state);

 private:
  struct Continuation {
    std::coroutine_handle<> frame;
    std::shared_ptr<TaskStateBase> state;
  };
  void LogIfLost() const;

  TaskStatus status_ = TaskStatus::Running;
  std::exception_ptr error_;
  Continuation continuation_;
  bool detached_ = false;
  bool observed_ = false;
};

template <class T>
class TaskState final : public TaskStateBase {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;
  Value value{};
};

}  // namespace engine
