/*
 * Converts a wait into a due time on the chosen clock and parks the suspended frame with the task
 * runner. A 250 ms wait is due at Now() + 0.25.
 */
#include "engine/async/Delay.h"

#include "engine/async/TaskRunner.h"
#include "engine/core/Engine.h"

namespace engine {

void Delay::Park(std::coroutine_handle<> frame, std::shared_ptr<TaskStateBase> state) const {
  Engine& engine = Engine::Current();
  Clock& clock = clock_ == TimerClock::Real ? engine.RealTime() : engine.GetClock();
  const double due = clock.Now() + milliseconds_ / 1000.0;
  engine.Service<TaskRunner>().Park(frame, std::move(state), due, token_, clock_);
}

}  // namespace engine
