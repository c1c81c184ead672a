/*
 * Drives the frame and the lists that feed it. An enabled component enters updateList_ through
 * Register and, until it has started, startQueue_; RunFrame then raises the phase hooks in a fixed
 * order around the starts, updates and late updates. Destroy only marks and queues an object, and
 * FlushDestroyed frees it after Render. The queues hold handles, which are resolved again on use
 * because the object may be gone by then, while updateList_ holds raw pointers whose slots are
 * nulled when a component leaves.
 */
#include "engine/core/Engine.h"

#include <cassert>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(std::unique_ptr<Clock> clock, std::unique_ptr<Clock> realTime)
    : clock_(std::move(clock)), realTime_(std::move(realTime)), app_(std::make_unique<HeadlessAppFacts>()),
      phaseHooks_(static_cast<size_t>(FramePhase::Count)) {
  assert(current_ == nullptr && "only one engine runs at a time");
  current_ = this;
  // Lets the first Frame measure from here; the clock's own start is arbitrary.
  lastNow_ = clock_->Now();
  scenes_ = std::make_unique<SceneManager>(*this);
  assets_ = std::make_unique<AssetDatabase>(*this);
}

Engine::~Engine() {
  // Components say goodbye while every service they may talk to still exists.
  scenes_->UnloadAllNow();
  FlushDestroyed();
  // The scenes go only after FlushDestroyed, which still calls them. The assets outlast scenes and
  // services, which may hold raw pointers to them, and current_ is cleared last so that
  // destructors can still use it.
  scenes_.reset();
  while (!services_.empty()) services_.pop_back();
  assets_.reset();
  current_ = nullptr;
}

Engine& Engine::Current() {
  assert(current_ && "no engine is running");
  return *current_;
}

bool Engine::HasCurrent() { return current_ != nullptr; }

void Engine::Step(double dt) {
  if (ManualClock* manual = GetManualClock()) manual->Advance(dt);
  // Keeps a later Frame from counting the time of this step again.
  lastNow_ = clock_->Now();
  RunFrame(dt);
}

void Engine::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

// The predicate is tested before each frame and once after the last. With maxSeconds 1 and dt 0.5,
// frames run at elapsed 0, 0.5 and 1, so three in all. dt must be above zero for elapsed to grow.
bool Engine::StepUntil(const std::function<bool()>& done, double maxSeconds, double dt) {
  for (double elapsed = 0; elapsed <= maxSeconds; elapsed += dt) {
    if (done()) return true;
    Step(dt);
  }
  return done();
}

void Engine::Frame() {
  const double now = clock_->Now();
  const double dt = now - lastNow_;
  lastNow_ = now;
  RunFrame(dt);
}

void Engine::RunFrame(double wallDelta) {
  inFrame_ = true;
  // Cleared before any hook runs, so a request made during this frame holds for the next one.
  nextFrameShort_ = false;
  ++time_.frameCount;
  time_.BeginFrame(wallDelta, clock_->Now());
  RunPhase(FramePhase::Input);
  scenes_->Tick();
  RunStarts();
  RunUpdates(false);
  RunPhase(FramePhase::Update);
  RunPhase(FramePhase::Routines);
  RunPhase(FramePhase::Tweens);
  RunPhase(FramePhase::Tasks);
  RunUpdates(true);
  RunPhase(FramePhase::LateUpdate);
  RunPhase(FramePhase::Render);
  FlushDestroyed();
  RunPhase(FramePhase::EndOfFrame);
  RunPhase(FramePhase::Commit);
  inFrame_ = false;
}

EventToken Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  return phaseHooks_[static_cast<size_t>(phase)].Subscribe(std::move(hook));
}

void Engine::RemovePhaseHook(FramePhase phase, EventToken token) {
  phaseHooks_[static_cast<size_t>(phase)].Unsubscribe(token);
}

void Engine::RunPhase(FramePhase phase) { phaseHooks_[static_cast<size_t>(phase)].Raise(); }

// A component marked for destruction, or on an object that is, acts no more while it waits for the
// end of the frame.
bool Engine::IsDoomed(const Component& c) {
  return c.IsPendingDestroy() || c.GetGameObject().IsPendingDestroy();
}

void Engine::RunStarts() {
  // a Start may enable more components; they start in the same frame
  for (int round = 0; round < 16 && !startQueue_.empty(); ++round) {
    // Taken out first, because a Start may append to startQueue_ during the loop. What is left
    // after 16 rounds waits for the next frame.
    std::vector<ObjectHandle> queue = std::move(startQueue_);
    startQueue_.clear();
    for (ObjectHandle handle : queue) {
      auto* c = static_cast<Component*>(Object::Resolve(handle));
      if (!c) continue;
      // Cleared even if the component is skipped below, so that enabling it again can queue it
      // again.
      c->startQueued_ = false;
      if (c->started_ || !c->inEnabledState_ || IsDoomed(*c)) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::RunUpdates(bool late) {
  // Components enabled during the pass are appended past count and wait for a later pass. Indexing
  // stays valid even if the vector reallocates.
  const size_t count = updateList_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (!c || !c->started_ || !c->inEnabledState_ || IsDoomed(*c)) continue;
    if (late) {
      if (!c->keepsEmptyLateUpdate_) c->LateUpdate();
    } else if (!c->keepsEmptyUpdate_) {
      c->Update();
    }
    // The hook may have disabled and re-enabled the component, which gives it another slot; only
    // the slot being visited may be given up.
    if (NeedsNoUpdates(*c) && c->updateSlot_ == static_cast<int>(i)) LeaveUpdates(*c);
  }
  if (updateListDirty_) CompactUpdateList();
}

bool Engine::NeedsNoUpdates(const Component& c) { return c.keepsEmptyUpdate_ && c.keepsEmptyLateUpdate_; }

void Engine::LeaveUpdates(Component& c) {
  updateList_[static_cast<size_t>(c.updateSlot_)] = nullptr;
  c.updateSlot_ = -1;
  updateListDirty_ = true;
}

// Closes the gaps in order: [A, null, B] becomes [A, B], and B's slot changes from 2 to 1. It must
// not run inside the update loop, whose indices would shift.
void Engine::CompactUpdateList() {
  size_t out = 0;
  for (Component* c : updateList_) {
    if (!c) continue;
    c->updateSlot_ = static_cast<int>(out);
    updateList_[out++] = c;
  }
  updateList_.resize(out);
  updateListDirty_ = false;
}

void Engine::Register(Component& component) {
  // The marks outlive disabling, so a component known to have both hooks empty is not listed
  // again.
  if (!NeedsNoUpdates(component)) {
    component.updateSlot_ = static_cast<int>(updateList_.size());
    updateList_.push_back(&component);
  }
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    startQueue_.push_back(component.Handle());
  }
}

void Engine::Unregister(Component& component) {
  if (component.updateSlot_ >= 0 && static_cast<size_t>(component.updateSlot_) < updateList_.size())
    updateList_[static_cast<size_t>(component.updateSlot_)] = nullptr;
  component.updateSlot_ = -1;
  updateListDirty_ = true;
  componentDisabled_.Raise(component);
}

void Engine::QueueRefresh(GameObject& object) { refreshQueue_.push_back(object.Handle()); }

void Engine::Destroy(Object* object) {
  if (!object || object->IsPendingDestroy()) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("a transform cannot be destroyed on its own; destroy its game object");
    return;
  }
  object->MarkPendingDestroy();
  // a component marked for destruction is no longer found on its object
  if (auto* component = dynamic_cast<Component*>(object)) component->GetGameObject().MarkShapeChanged();
  destroyQueue_.push_back(object->Handle());
}

void Engine::FlushDestroyed() {
  for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
    std::vector<ObjectHandle> queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Destroying an object may queue more, which the next round takes. A component freed along
    // with its object resolves to null here and is skipped by both casts.
    for (ObjectHandle handle : queue) {
      Object* object = Object::Resolve(handle);
      if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->DestroyNow();
        std::unique_ptr<GameObject> owned = go->DetachFromOwner();
      } else if (auto* c = dynamic_cast<Component*>(object)) {
        c->GetGameObject().DestroyComponentNow(*c);
      }
    }
  }
  scenes_->FreeUnloaded();
}

void Engine::BeginConstruction() { ++constructionDepth_; }

void Engine::EndConstruction() {
  // Only the outermost scope activates: at depth 2 the first call returns at 1, the second reaches
  // 0 and refreshes. A call without an open scope does nothing.
  if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
  std::vector<ObjectHandle> queue = std::move(refreshQueue_);
  refreshQueue_.clear();
  for (ObjectHandle handle : queue)
    if (auto* go = static_cast<GameObject*>(Object::Resolve(handle))) go->RefreshActivation();
}

}  // namespace engine
