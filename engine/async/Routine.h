#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>

#include "engine/async/RoutineWait.h"

namespace engine {

class RoutinePromise;
class RoutineRunner;

// A coroutine stepped by the main loop in game time, started on an owning component:
//   Routine Blink() { while (true) { Toggle(); co_await WaitSeconds(0.5); } }
//   StartRoutine(*this, Blink());
// Nothing runs until it is started; a routine dropped unstarted is simply discarded. As with tasks,
// take parameters by value and never make a lambda with captures a routine.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(frame_); }

 private:
  friend class RoutinePromise;
  friend class RoutineRunner;
  explicit Routine(std::coroutine_handle<RoutinePromise> frame) : frame_(frame) {}
  std::coroutine_handle<RoutinePromise> Release();

  std::coroutine_handle<RoutinePromise> frame_;
};

class RoutinePromise {
 public:
  Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error_ = std::current_exception(); }

  // Called by the awaitables as the routine suspends.
  void Await(RoutineWait wait) { wait_ = std::move(wait); }
  // Runs the child on this routine's owner; false when this routine goes on at once.
  bool AwaitNested(Routine child);

  const RoutineWait& Wait() const { return wait_; }
  std::exception_ptr Error() const { return error_; }

 private:
  friend class RoutineRunner;
  RoutineRunner* runner_ = nullptr;
  std::uint64_t id_ = 0;
  RoutineWait wait_;
  std::exception_ptr error_;
};

}  // namespace engine
