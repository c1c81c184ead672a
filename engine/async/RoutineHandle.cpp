/*
 * Forwards to the current engine's routine runner, looked up on each call; without an engine or
 * runner, a handle reads as not running and Stop does nothing.
 */
#include "engine/async/RoutineHandle.h"

#include "engine/async/RoutineRunner.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
RoutineRunner* CurrentRunner() {
  return Engine::HasCurrent() ? Engine::Current().FindService<RoutineRunner>() : nullptr;
}
}  // namespace

bool RoutineHandle::IsRunning() const {
  RoutineRunner* runner = CurrentRunner();
  return runner && runner->IsRunning(*this);
}

void RoutineHandle::Stop() const {
  if (RoutineRunner* runner = CurrentRunner()) runner->Stop(*this);
}

}  // namespace engine
