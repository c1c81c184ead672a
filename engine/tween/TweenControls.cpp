/*
 * Implements the calls shared by tween and sequence handles. Each looks the node up afresh through
 * the current engine's manager, so a handle left over from a removed tween does nothing. Setters
 * write straight into the node without checking whether it has started, and return the handle
 * itself for chaining.
 */
#include "engine/tween/TweenControls.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

template <class Self>
TweenManager* TweenControls<Self>::Manager() {
  return Engine::HasCurrent() ? Engine::Current().FindService<TweenManager>() : nullptr;
}

// A killed node stays in its slot until the manager's next compaction, so it is filtered out here
// to make the handle inactive at once.
template <class Self>
TweenNode* TweenControls<Self>::Node() const {
  TweenManager* manager = Manager();
  TweenNode* node = manager ? manager->Find(id_) : nullptr;
  return node && !node->Killed() ? node : nullptr;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
  if (TweenNode* node = Node()) {
    node->ease = ease;
    node->curve.reset();
  }
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetEase(const AnimationCurve& curve) {
  if (TweenNode* node = Node()) node->curve = std::make_unique<AnimationCurve>(curve);
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
  if (TweenNode* node = Node()) {
    // 0 becomes 1, and -5 becomes -1, the endless value.
    node->loops = count == 0 ? 1 : std::max(count, -1);
    node->loopType = type;
  }
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
  // A sequence reads the delay once, when the tween is added, so a later change does not move it.
  if (TweenNode* node = Node()) node->delay = std::max(0.f, seconds);
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetTimeScale(float scale) {
  // At 0 the manager's update steps the tween by no time, so it holds its position.
  if (TweenNode* node = Node()) node->timeScale = std::max(0.f, scale);
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetIgnoreTimeScale(bool ignore) {
  if (TweenNode* node = Node()) node->ignoreTimeScale = ignore;
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Object& target) {
  if (TweenNode* node = Node()) node->target = target.Handle();
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetSnapping(bool snap) {
  if (TweenNode* node = Node()) node->snapping = snap;
  return Me();
}

template <class Self>
Self& TweenControls<Self>::SetCallback(TweenCallback TweenCallbacks::*slot, std::function<void()> callback) {
  // Setting a slot replaces its earlier callback; the first use allocates the callback block.
  if (TweenNode* node = Node()) (node->Callbacks().*slot).Set(std::move(callback));
  return Me();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
  return SetCallback(&TweenCallbacks::onStart, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
  return SetCallback(&TweenCallbacks::onUpdate, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> callback) {
  return SetCallback(&TweenCallbacks::onStepComplete, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
  return SetCallback(&TweenCallbacks::onComplete, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
  return SetCallback(&TweenCallbacks::onKill, std::move(callback));
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
  // A non-null node means that the manager exists. The manager ignores the kill for a tween inside
  // a sequence.
  if (TweenNode* node = Node()) Manager()->Kill(*node, complete);
}

template <class Self>
void TweenControls<Self>::Pause() {
  // The manager tests this flag on top-level tweens only; a nested one still follows its sequence.
  if (TweenNode* node = Node()) node->paused = true;
}

template <class Self>
void TweenControls<Self>::Play() {
  if (TweenNode* node = Node()) node->paused = false;
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
  return Node() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
  const TweenNode* node = Node();
  return node && !node->paused && !node->Completed();
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
  // A top-level tween is killed right after it completes, so true is seen from its onComplete
  // callback, or on a finished child of a sequence still running.
  const TweenNode* node = Node();
  return node && node->Completed();
}

template <class Self>
bool TweenControls<Self>::IsNested() const {
  const TweenNode* node = Node();
  return node && node->parent;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
  const TweenNode* node = Node();
  if (!node) return 0;
  // A 2 s tween with 3 loops gives 6, or 2 without loops; the delay is in neither.
  return includeLoops ? static_cast<float>(node->TotalDuration()) : node->duration;
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
  const TweenNode* node = Node();
  return node ? static_cast<float>(node->Position()) : 0;
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
  const TweenNode* node = Node();
  return node ? node->CompletedLoops() : 0;
}

// The member bodies live in this file, so a further handle type needs its own instantiation here
// to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace engine
