#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Delay.h"
#include "engine/async/TaskState.h"
#include "engine/core/Engine.h"

namespace engine {

// Holds the tasks waiting on timers (of the frame clock, or of real time) and resumes them on the
// main thread in the Tasks step. When the engine goes, every task still waiting ends as Cancelled and its frames are freed.
class TaskRunner final : public EngineService {
 public:
  explicit TaskRunner(Engine& engine);
  ~TaskRunner() override;
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  // The suspended task resumes once its clock reaches `due` (seconds of GetClock().Now(), or of
  // RealTime().Now() for a real-time timer), or ends as Cancelled the moment the token is cancelled.
  void Park(std::coroutine_handle<> frame, std::shared_ptr<TaskStateBase> state, double due, const CancellationToken& token,
            TimerClock clock = TimerClock::Frame);
  size_t PendingCount() const;

 private:
  struct Timer {
    std::uint64_t order = 0;
    std::uint64_t pass = 0;  // the Tasks step that was running (or last ran) when it was parked
    double due = 0;
    TimerClock clock = TimerClock::Frame;
    std::coroutine_handle<> frame;
    std::shared_ptr<TaskStateBase> state;
    CancellationRegistration registration;
    bool done = false;
  };

  void Tick();
  std::vector<Timer*> DueTimers(double frameNow, double realNow) const;
  void UpdateHold();
  void Cancel(Timer& timer);
  void Compact();

  Engine& engine_;
  EventToken phaseHook_ = 0;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::uint64_t lastOrder_ = 0;
  std::uint64_t pass_ = 0;
  int depth_ = 0;
  RealTimeHold hold_;  // while any real-time timer waits
};

}  // namespace engine
