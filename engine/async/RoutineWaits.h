#pragma once
#include <coroutine>
#include <functional>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"

namespace engine {

// The things a routine can co_await. Each resumes in the Routines step of a later frame.

// Scaled game time, as the frame's delta time adds it up.
class WaitSeconds {
 public:
  explicit WaitSeconds(double seconds) : seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
  void await_resume() const noexcept {}

 protected:
  WaitSeconds(double seconds, bool unscaled) : seconds_(seconds), unscaled_(unscaled) {}

 private:
  double seconds_;
  bool unscaled_ = false;
};

// Unscaled frame time: runs on while the time scale is 0.
class WaitSecondsUnscaled : public WaitSeconds {
 public:
  explicit WaitSecondsUnscaled(double seconds) : WaitSeconds(seconds, true) {}
};

// The next frame.
class NextFrame {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
  void await_resume() const noexcept {}
};

// The first later frame in which the predicate holds; it is asked once per frame.
// A predicate that captures owning values (shared pointers, strings) must be bound to a local
// before the co_await: GCC 12 destroys the temporaries of a co_await expression twice when the
// routine is stopped while it waits there.
//   WaitUntil loaded([operation] { return operation->IsDone(); });
//   co_await loaded;
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> routine);
  void await_resume() const noexcept {}

 private:
  std::function<bool()> predicate_;
};

// co_await handle: until that routine has finished or was stopped.
class RoutineJoin {
 public:
  explicit RoutineJoin(RoutineHandle target) : target_(target) {}
  bool await_ready() const { return !target_.IsRunning(); }
  void await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
  void await_resume() const noexcept {}

 private:
  RoutineHandle target_;
};

// co_await Child(): runs the child on the same owner and goes on when it ends; stopping the parent
// stops the child.
class NestedRoutine {
 public:
  explicit NestedRoutine(Routine child) : child_(std::move(child)) {}
  bool await_ready() const noexcept { return !child_; }
  bool await_suspend(std::coroutine_handle<RoutinePromise> routine) {
    return routine.promise().AwaitNested(std::move(child_));
  }
  void await_resume() const noexcept {}

 private:
  Routine child_;
};

inline RoutineJoin operator co_await(RoutineHandle target) { return RoutineJoin(target); }
inline NestedRoutine operator co_await(Routine&& child) { return NestedRoutine(std::move(child)); }

}  // namespace engine
