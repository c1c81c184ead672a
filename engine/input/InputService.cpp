/*
 * Queues events as they arrive and turns them into per-frame state in BeginFrame(), which the
 * engine's input phase calls. Each step clears the last frame's changes, ages the touches, then
 * applies events from the front of the queue until MustWait() holds one back. A pointer that is
 * down is either in touches_ or in hidden_, and that choice, made at its press, decides how its
 * later moves and release are treated.
 */
#include "engine/input/InputService.h"

#include <algorithm>

namespace engine {

InputService::InputService(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddPhaseHook(FramePhase::Input, [this] { BeginFrame(); });
}

InputService::~InputService() { engine_.RemovePhaseHook(FramePhase::Input, hook_); }

void InputService::PointerDown(glm::vec2 position, std::int64_t pointerId) {
  queue_.push_back({Kind::PointerDown, position, pointerId});
}

void InputService::PointerMove(glm::vec2 position, std::int64_t pointerId) {
  queue_.push_back({Kind::PointerMove, position, pointerId});
}

void InputService::PointerUp(glm::vec2 position, std::int64_t pointerId) {
  queue_.push_back({Kind::PointerUp, position, pointerId});
}

void InputService::KeyDown(KeyCode key) { queue_.push_back({Kind::KeyDown, {}, 0, key}); }
void InputService::KeyUp(KeyCode key) { queue_.push_back({Kind::KeyUp, {}, 0, key}); }

bool InputService::Untouched() const {
  return queue_.empty() && !primary_ && keysHeld_.none() &&
         std::all_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Ended; });
}

void InputService::BeginFrame() {
  pointerWentDown_ = pointerWentUp_ = false;
  keysDown_.reset();
  keysUp_.reset();
  changedPointers_.clear();
  // Must run before the events are applied, or touches that begin or end in this frame would be
  // aged at once and their phases never seen.
  AgeTouches();
  // stop at the first event that would be a second change this frame: it and all after it wait
  while (!queue_.empty() && !MustWait(queue_.front())) {
    Apply(queue_.front());
    queue_.pop_front();
  }
}

void InputService::AgeTouches() {
  // An ended touch has been listed for one whole frame by now, so it can go.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
}

bool InputService::MustWait(const Event& event) const {
  switch (event.kind) {
    case Kind::PointerDown: {
      if (ChangedThisFrame(event.pointerId)) return true;
      // The primary pointer reports one change per frame whichever finger makes it. If finger 1
      // lifts and finger 2 lands between two frames, the release shows in this frame and the press
      // in the next.
      const bool wouldTakePrimary = !primary_ && !IsHidden(event.pointerId);
      return wouldTakePrimary && (pointerWentDown_ || pointerWentUp_);
    }
    case Kind::PointerUp:
      return ChangedThisFrame(event.pointerId);
    case Kind::PointerMove:  // a pointer's release frame shows where it was released
      return std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
        return t.fingerId == event.pointerId && t.phase == TouchPhase::Ended;
      });
    case Kind::KeyDown:
    case Kind::KeyUp:
      // The validity test comes first because Slot() of an invalid key could lie outside the
      // bitsets. Such a key does not wait; ApplyKey() drops it.
      return Valid(event.key) && (keysDown_[Slot(event.key)] || keysUp_[Slot(event.key)]);
  }
  return false;
}

void InputService::Apply(const Event& event) {
  switch (event.kind) {
    case Kind::PointerDown: ApplyPointerDown(event); break;
    case Kind::PointerMove: ApplyPointerMove(event); break;
    case Kind::PointerUp: ApplyPointerUp(event); break;
    case Kind::KeyDown: ApplyKey(event.key, true); break;
    case Kind::KeyUp: ApplyKey(event.key, false); break;
  }
}

void InputService::ApplyPointerDown(const Event& event) {
  if (IsHidden(event.pointerId)) return;
  if (FindTouch(event.pointerId)) {  // a second press of a pointer that is down is only a move
    ApplyPointerMove(event);
    return;
  }
  // Noted for hidden pointers as well, so their release also waits for the next frame.
  changedPointers_.push_back(event.pointerId);
  if (!primary_) {
    primary_ = event.pointerId;
    pointerWentDown_ = true;
    pointerPosition_ = event.position;
  } else if (!multiTouch_) {
    // Remembered so that the finger's moves and release are recognised later. It stays hidden
    // until it lifts, even if the primary goes up or multi-touch is turned on meanwhile.
    hidden_.push_back(event.pointerId);
    return;
  }
  touches_.push_back({event.pointerId, event.position, TouchPhase::Began});
}

void InputService::ApplyPointerMove(const Event& event) {
  if (IsHidden(event.pointerId)) return;
  Touch* touch = FindTouch(event.pointerId);
  if (!touch) {
    // With no primary held, an unlisted pointer is taken for a hovering mouse; while one is held,
    // a stray move must not shift its position.
    if (!primary_) pointerPosition_ = event.position;  // hovering
    return;
  }
  touch->position = event.position;
  // A touch that began in this frame keeps Began even if it moves, so readers do not miss the
  // press; its position is still updated.
  if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
  if (primary_ == event.pointerId) pointerPosition_ = event.position;
}

void InputService::ApplyPointerUp(const Event& event) {
  if (IsHidden(event.pointerId)) {
    std::erase(hidden_, event.pointerId);
    return;
  }
  Touch* touch = FindTouch(event.pointerId);
  // A release without a known press changes nothing.
  if (!touch || touch->phase == TouchPhase::Ended) return;
  changedPointers_.push_back(event.pointerId);
  touch->position = event.position;
  touch->phase = TouchPhase::Ended;
  if (primary_ == event.pointerId) {
    // No finger still down inherits the primary role; the next new press takes it.
    primary_.reset();
    pointerWentUp_ = true;
    pointerPosition_ = event.position;
  }
}

void InputService::ApplyKey(KeyCode key, bool down) {
  // Key repeats and releases of keys that are not held stop here, so they do not count as changes.
  if (!Valid(key) || keysHeld_[Slot(key)] == down) return;
  keysHeld_[Slot(key)] = down;
  (down ? keysDown_ : keysUp_)[Slot(key)] = true;
}

Touch* InputService::FindTouch(std::int64_t pointerId) {
  // Also finds touches that ended in this frame. The pointer returned is good only until touches_
  // next grows or shrinks.
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == pointerId; });
  return it == touches_.end() ? nullptr : &*it;
}

bool InputService::IsHidden(std::int64_t pointerId) const {
  return std::find(hidden_.begin(), hidden_.end(), pointerId) != hidden_.end();
}

bool InputService::ChangedThisFrame(std::int64_t pointerId) const {
  return std::find(changedPointers_.begin(), changedPointers_.end(), pointerId) != changedPointers_.end();
}

}  // namespace engine
