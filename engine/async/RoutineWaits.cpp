/*
 * Turns a routine's co_await into a RoutineWait handed to its promise. Begin stamps the kind and
 * the current frame count, and the await_suspend methods add a deadline, a predicate or a routine
 * id where the kind needs one. Nothing here resumes a routine.
 */
#include "engine/async/RoutineWaits.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
RoutineWait Begin(RoutineWait::Kind kind) {
  RoutineWait wait;
  wait.kind = kind;
  wait.afterFrame = Engine::Current().GetTime().frameCount;
  return wait;
}
}  // namespace

void WaitSeconds::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
  const TimeState& time = Engine::Current().GetTime();
  RoutineWait wait = Begin(unscaled_ ? RoutineWait::Kind::UnscaledTime : RoutineWait::Kind::GameTime);
  // An absolute deadline on the chosen clock: at time 12.0, waiting 1.5 seconds gives 13.5.
  wait.until = (unscaled_ ? time.unscaledTime : time.time) + seconds_;
  routine.promise().Await(std::move(wait));
}

void NextFrame::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
  routine.promise().Await(Begin(RoutineWait::Kind::Frame));
}

void WaitUntil::await_suspend(std::coroutine_handle<RoutinePromise> routine) {
  RoutineWait wait = Begin(RoutineWait::Kind::Until);
  // Moves the predicate out, so one WaitUntil object serves a single co_await.
  wait.predicate = std::move(predicate_);
  routine.promise().Await(std::move(wait));
}

void RoutineJoin::await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
  RoutineWait wait = Begin(RoutineWait::Kind::Routine);
  wait.routine = target_.Id();
  routine.promise().Await(std::move(wait));
}

}  // namespace engine
