#pragma once
#include <coroutine>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskPromise.h"

namespace engine {

// Which clock a timer counts. The game's own waits (panel polls, the pause after a level, a button's
// loop) count the frame clock: a device's wall clock, a headless run's manual clock, so a headless
// game and its tests pass them as fast as they step frames. A wait on something outside the game
// (a server, another program) counts real time (the engine's RealTime()), and holds a headless run
// to real time while it waits.
enum class TimerClock { Frame, Real };

// co_await Delay(ms, token[, clock]): resumes the task in the first Tasks step at which its clock
// has moved on by ms, never in the Tasks step that started the wait (so a Delay(0) loop advances
// once per frame). Cancelling the token ends the task as Cancelled at once.
class Delay {
 public:
  explicit Delay(int milliseconds, CancellationToken token = {}, TimerClock clock = TimerClock::Frame)
      : milliseconds_(milliseconds), token_(std::move(token)), clock_(clock) {}

  bool await_ready() const noexcept { return false; }
  template <TaskFrame P>
  void await_suspend(std::coroutine_handle<P> task) const {
    Park(task, task.promise().SharedState());
  }
  void await_resume() const noexcept {}

 private:
  void Park(std::coroutine_handle<> frame, std::shared_ptr<TaskStateBase> state) const;

  int milliseconds_;
  CancellationToken token_;
  TimerClock clock_;
};

// co_await ExitIfCancelled(token): ends the task as Cancelled when the token is cancelled, else
// goes on at once.
class ExitIfCancelled {
 public:
  explicit ExitIfCancelled(CancellationToken token) : token_(std::move(token)) {}

  bool await_ready() const noexcept { return !token_.IsCancellationRequested(); }
  template <TaskFrame P>
  void await_suspend(std::coroutine_handle<P> task) const {
    TaskStateBase::CancelChain(task, task.promise().SharedState());
  }
  void await_resume() const noexcept {}

 private:
  CancellationToken token_;
};

}  // namespace engine
