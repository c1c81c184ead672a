/*
 * Parks suspended task frames on timers and resumes the due ones when the Tasks phase hook calls
 * Tick. A timer ends by being resumed or by cancellation, and done records that one of the two has
 * happened. Task code run from here can park or cancel further timers, so entries are only flagged
 * while depth_ is above zero and Compact erases them once it is back at zero.
 */
#include "engine/async/TaskRunner.h"

#include <algorithm>

namespace engine {

namespace {
// Clock readings add up in floating point; a 100 ms delay over ten 10 ms frames must end on the tenth.
constexpr double kTimeSlack = 1e-9;
}  // namespace

TaskRunner::TaskRunner(Engine& engine) : engine_(engine) {
  phaseHook_ = engine_.AddPhaseHook(FramePhase::Tasks, [this] { Tick(); });
}

TaskRunner::~TaskRunner() {
  engine_.RemovePhaseHook(FramePhase::Tasks, phaseHook_);
  // Holds off Compact while the loop walks timers_; looping by index also reaches timers appended
  // by destructors of the cancelled frames.
  ++depth_;
  for (size_t i = 0; i < timers_.size(); ++i) {
    Timer& timer = *timers_[i];
    if (timer.done) continue;
    timer.registration.Reset();
    Cancel(timer);
  }
  --depth_;
}

void TaskRunner::Park(std::coroutine_handle<> frame, std::shared_ptr<TaskStateBase> state, double due,
                      const CancellationToken& token, TimerClock clock) {
  if (token.IsCancellationRequested()) {
    TaskStateBase::CancelChain(frame, std::move(state));
    return;
  }
  auto timer = std::make_unique<Timer>();
  timer->order = ++lastOrder_;
  // DueTimers wants a smaller pass than the current one, so a zero delay parked during pass 7
  // resumes in pass 8 at the earliest.
  timer->pass = pass_;
  timer->due = due;
  timer->clock = clock;
  timer->frame = frame;
  timer->state = std::move(state);
  // The cancel callback keeps this address, which survives growth of timers_ because the vector
  // holds unique_ptrs.
  Timer* raw = timer.get();
  timers_.push_back(std::move(timer));
  if (clock == TimerClock::Real && !hold_.IsHeld()) hold_ = engine_.HoldRealTime();
  raw->registration = token.Register([this, raw] { Cancel(*raw); });
}

size_t TaskRunner::PendingCount() const {
  return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->done; }));
}

void TaskRunner::Tick() {
  // The due list holds raw pointers; the raised depth stops a cancel from freeing a timer further
  // down that list.
  ++depth_;
  ++pass_;
  for (Timer* timer : DueTimers(engine_.GetClock().Now(), engine_.RealTime().Now())) {
    if (timer->done) continue;  // an earlier task of this step cancelled it
    // Set before resuming, so a Cancel that reaches this timer returns early instead of destroying
    // a running frame.
    timer->done = true;
    timer->registration.Reset();
    timer->frame.resume();
  }
  --depth_;
  Compact();
}

std::vector<TaskRunner::Timer*> TaskRunner::DueTimers(double frameNow, double realNow) const {
  std::vector<Timer*> due;
  for (const auto& timer : timers_) {
    const double now = timer->clock == TimerClock::Real ? realNow : frameNow;
    if (!timer->done && timer->pass < pass_ && timer->due <= now + kTimeSlack) due.push_back(timer.get());
  }
  std::sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) {
    return a->due != b->due ? a->due < b->due : a->order < b->order;
  });
  return due;
}

void TaskRunner::Cancel(Timer& timer) {
  if (timer.done) return;
  timer.done = true;
  ++depth_;
  TaskStateBase::CancelChain(timer.frame, timer.state);
  --depth_;
  Compact();
}

void TaskRunner::Compact() {
  if (depth_ > 0) return;
  std::erase_if(timers_, [](const auto& timer) { return timer->done; });
  UpdateHold();
}

void TaskRunner::UpdateHold() {
  const bool waitingOnRealTime =
      std::any_of(timers_.begin(), timers_.end(), [](const auto& t) { return t->clock == TimerClock::Real; });
  if (!waitingOnRealTime) hold_.Release();
}

}  // namespace engine
