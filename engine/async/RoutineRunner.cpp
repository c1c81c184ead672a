/*
 * Starts, steps and ends coroutines on behalf of components. Each routine gets an entry; a hook in
 * the Routines phase walks the entries and resumes those whose wait is over, and disabling a
 * component stops its routines. Endings go through Finish, which also stops the children and
 * destroys the frame. Routine code can start or stop others in the middle of a loop, so ended
 * entries are only flagged, and Compact erases them once depth_ is back to 0. Entries are
 * allocated singly, so references to them survive growth of the list.
 */
#include "engine/async/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/async/ErrorText.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Frame times add up in floating point; a wait of 1 s over 60 frames of 1/60 s must end on frame 60.
constexpr double kTimeSlack = 1e-9;

// The counter is shared by all runners, so ids from one never match a routine of another. It
// starts at 1, which leaves 0 to mean no routine or no parent.
std::uint64_t NextRoutineId() {
  static std::uint64_t last = 0;
  return ++last;
}

std::string OwnerName(ObjectHandle owner) {
  auto* component = static_cast<Component*>(Object::Resolve(owner));
  return component ? component->GetGameObject().Name() : std::string("(destroyed)");
}

bool CanRun(const Component& owner) { return owner.IsActiveAndEnabled() && !owner.IsPendingDestroy(); }
}  // namespace

RoutineRunner::RoutineRunner(Engine& engine) : engine_(engine) {
  phaseHook_ = engine_.AddPhaseHook(FramePhase::Routines, [this] { Tick(); });
  disabledHook_ = engine_.ComponentDisabled().Subscribe([this](Component& c) { StopAll(c); });
}

RoutineRunner::~RoutineRunner() {
  engine_.RemovePhaseHook(FramePhase::Routines, phaseHook_);
  engine_.ComponentDisabled().Unsubscribe(disabledHook_);
  // The size is read again on each turn because destroying a frame runs user destructors, which
  // may change the list.
  for (size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i]->finished) Finish(*entries_[i], false);
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (!routine) return {};
  if (!CanRun(owner)) {
    Log::Warning("Routine not started: \"" + owner.GetGameObject().Name() + "\" is inactive");
    return {};
  }
  Entry& entry = Add(owner.Handle(), std::move(routine), 0);
  // The id is copied before the routine runs, since Compact may free the entry. The first stretch
  // runs inside Start, so the returned handle can already name a finished routine.
  const RoutineHandle handle(entry.id);
  Resume(entry);
  Compact();
  return handle;
}

RoutineRunner::Entry& RoutineRunner::Add(ObjectHandle owner, Routine routine, std::uint64_t parent) {
  auto entry = std::make_unique<Entry>();
  entry->id = NextRoutineId();
  entry->owner = owner;
  entry->parent = parent;
  entry->frame = routine.Release();
  entry->frame.promise().runner_ = this;
  entry->frame.promise().id_ = entry->id;
  // Counts the owner's unfinished entries; Finish takes one off again.
  ++perOwner_[OwnerKey(owner)];
  entries_.push_back(std::move(entry));
  return *entries_.back();
}

bool RoutineRunner::AwaitNested(std::uint64_t parentId, Routine child) {
  Entry* parent = Find(parentId);
  if (!parent) return false;
  Entry& nested = Add(parent->owner, std::move(child), parentId);
  const std::uint64_t childId = nested.id;
  Resume(nested);
  // The child may have stopped the parent; a stopped parent stays suspended and is ended by its resumer.
  if (parent->stopRequested) return true;
  // A child that failed or was stopped has already set stopRequested on the parent through Finish.
  // A child that is no longer running here therefore ran to its end without waiting, and the
  // parent goes on without suspending.
  if (!IsRunning(RoutineHandle(childId))) return false;
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Routine;
  wait.routine = childId;
  parent->frame.promise().Await(std::move(wait));
  return true;
}

void RoutineRunner::Stop(RoutineHandle routine) {
  // The raised depth keeps entries in place until the stop, with all it sets off, is over.
  ++depth_;
  if (Entry* entry = Find(routine.Id())) StopEntry(*entry);
  --depth_;
  Compact();
}

void RoutineRunner::StopAll(const Component& owner) {
  // Spares the scan when the owner has no unfinished routine, as Finish erases a count that drops
  // to 0.
  if (perOwner_.find(OwnerKey(owner.Handle())) == perOwner_.end()) return;
  ++depth_;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (!entry.finished && entry.owner == owner.Handle()) StopEntry(entry);
  }
  --depth_;
  Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle routine) const { return Find(routine.Id()) != nullptr; }

size_t RoutineRunner::RunningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

size_t RoutineRunner::RunningCount(const Component& owner) const {
  auto it = perOwner_.find(OwnerKey(owner.Handle()));
  return it == perOwner_.end() ? 0 : it->second;
}

void RoutineRunner::Tick() {
  // Holds back Compact so that indices do not shift during the pass.
  ++depth_;
  ticking_ = true;
  // Routines started during the pass are visited too; their waits began this frame and hold.
  for (size_t i = 0; i < entries_.size(); ++i) Step(*entries_[i]);
  ticking_ = false;
  --depth_;
  Compact();
}

void RoutineRunner::Step(Entry& entry) {
  // A coroutine that is executing must not be resumed again.
  if (entry.finished || entry.running) return;
  auto* owner = static_cast<Component*>(Object::Resolve(entry.owner));
  if (!owner || !CanRun(*owner)) {
    StopEntry(entry);
    return;
  }
  bool ready = false;
  // The wait may hold a predicate, which is user code and can throw; the failure ends this routine
  // and not the whole pass.
  try {
    ready = IsReady(entry);
  } catch (const std::exception& e) {
    Log::Error("Routine on \"" + owner->GetGameObject().Name() + "\" failed: " + e.what());
    StopEntry(entry);
    return;
  }
  if (ready) Resume(entry);
}

bool RoutineRunner::IsReady(const Entry& entry) const {
  const RoutineWait& wait = entry.frame.promise().Wait();
  const TimeState& time = engine_.GetTime();
  // Tested before the frame check, so a parent can go on in the same frame in which its child
  // ended.
  if (wait.kind == RoutineWait::Kind::Routine) return !IsRunning(RoutineHandle(wait.routine));
  // A wait with afterFrame 10 is first looked at in frame 11, even if its time is already up.
  if (time.frameCount <= wait.afterFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::Frame: return true;
    case RoutineWait::Kind::GameTime: return time.time + kTimeSlack >= wait.until;
    case RoutineWait::Kind::UnscaledTime: return time.unscaledTime + kTimeSlack >= wait.until;
    case RoutineWait::Kind::Until: return !wait.predicate || wait.predicate();
    case RoutineWait::Kind::Routine: break;
  }
  return true;
}

void RoutineRunner::Resume(Entry& entry) {
  ++depth_;
  entry.running = true;
  entry.frame.resume();
  entry.running = false;
  --depth_;
  // Control is back, so the frame is suspended and may be destroyed. A routine that threw is also
  // done, as its promise stored the exception; Finish tells it from a normal return by that error.
  if (entry.frame.done() || entry.stopRequested) Finish(entry, entry.frame.done());
}

void RoutineRunner::Finish(Entry& entry, bool completed) {
  if (entry.finished) return;
  // Set first, so that stops arriving back here through children or destructors return early.
  entry.finished = true;
  ++depth_;  // destroying the frame runs user destructors, which may start or stop routines
  // The error lives in the frame's promise and has to be copied out before the frame is destroyed.
  const std::exception_ptr error = entry.frame.promise().Error();
  if (error) Log::Error("Routine on \"" + OwnerName(entry.owner) + "\" failed: " + ErrorText(error));
  // Outside a tick, waiters are not resumed below; the next Tick finds their child gone and
  // resumes them.
  const bool returned = completed && !error;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i]->parent == entry.id && !entries_[i]->finished) StopEntry(*entries_[i]);
  auto it = perOwner_.find(OwnerKey(entry.owner));
  if (it != perOwner_.end() && --it->second == 0) perOwner_.erase(it);
  entry.frame.destroy();
  entry.frame = {};
  // A routine that awaited this one goes on in the same pass, as if the child had returned to it;
  // a nested child that failed or was stopped takes its parent with it, like a call that threw.
  if (returned && ticking_) ResumeWaitersOf(entry.id);
  if (!returned && entry.parent != 0)
    if (Entry* parent = Find(entry.parent)) StopEntry(*parent);
  --depth_;
}

void RoutineRunner::ResumeWaitersOf(std::uint64_t id) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& waiter = *entries_[i];
    if (waiter.finished || waiter.running) continue;
    const RoutineWait& wait = waiter.frame.promise().Wait();
    // Going through Step repeats the check on the waiter's owner, which may have become inactive
    // in the meantime.
    if (wait.kind == RoutineWait::Kind::Routine && wait.routine == id) Step(waiter);
  }
}

void RoutineRunner::StopEntry(Entry& entry) {
  if (entry.finished) return;
  // A routine that stops itself ends once it has suspended again.
  if (entry.running) {
    // An executing frame cannot be destroyed, so this only leaves a request that Resume acts on
    // when control returns. Suspended children are ended right away.
    entry.stopRequested = true;
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i]->parent == entry.id) StopEntry(*entries_[i]);
    return;
  }
  Finish(entry, false);
}

void RoutineRunner::Compact() {
  if (depth_ > 0) return;
  std::erase_if(entries_, [](const auto& entry) { return entry->finished; });
}

// A finished entry that still awaits Compact counts as not found, so IsRunning is correct in the
// middle of a pass.
RoutineRunner::Entry* RoutineRunner::Find(std::uint64_t id) const {
  if (id == 0) return nullptr;
  for (const auto& entry : entries_)
    if (entry->id == id) return entry->finished ? nullptr : entry.get();
  return nullptr;
}

std::uint64_t RoutineRunner::OwnerKey(ObjectHandle owner) {
  // The index goes in the high half and the generation in the low: index 2, generation 5 gives
  // 8589934597. A reused index with a new generation thus gets its own count.
  return (static_cast<std::uint64_t>(owner.index) << 32) | owner.generation;
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return Engine::Current().Service<RoutineRunner>().Start(owner, std::move(routine));
}

void StopRoutine(RoutineHandle routine) { routine.Stop(); }

void StopAllRoutines(const Component& owner) {
  // Uses FindService and a null check, so a missing runner simply means there is nothing to stop.
  if (auto* runner = Engine::Current().FindService<RoutineRunner>()) runner->StopAll(owner);
}

}  // namespace engine
