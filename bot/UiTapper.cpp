/*
 * Turns queued gestures into injected pointer events, one gesture at a time. Tap and Swipe only
 * append to the queue; Update takes the front gesture when none is running, resolves its element
 * to a screen point and starts Press, which spans several frames. m_busy goes up before that
 * routine starts and comes down at its end, so two gestures do not overlap.
 */
#include "bot/UiTapper.h"

#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr int kSwipeFrames = 12;
}  // namespace

void UiTapper::Tap(std::string objectPath) { Queue({std::move(objectPath), {}, {0, 0}}); }

void UiTapper::Tap(engine::GameObject& object) { Queue({object.Name(), engine::Ref<engine::GameObject>(&object), {0, 0}}); }

void UiTapper::Swipe(std::string objectPath, glm::vec2 offset) { Queue({std::move(objectPath), {}, offset}); }

void UiTapper::Queue(Gesture gesture) {
  m_queue.push_back(std::move(gesture));
  KeepNextFrameShort();
}

// A gesture waiting starts in the next frame, as soon as a finger would on a device.
void UiTapper::KeepNextFrameShort() const {
  if (!m_queue.empty()) engine::Engine::Current().KeepNextFrameShort();
}

// Loaded scenes are searched first and the persistent scene last, so the first match wins when a
// path exists in several.
engine::GameObject* UiTapper::FindInLoadedScenes(const std::string& objectPath) {
  for (const auto& scene : engine::Engine::Current().Scenes().LoadedScenes())
    if (engine::GameObject* found = scene->Find(objectPath)) return found;
  return engine::Engine::Current().Scenes().PersistentScene().Find(objectPath);
}

bool UiTapper::ScreenPoint(const engine::GameObject& object, glm::vec2& out) {
  const auto* rect = object.GetComponent<engine::ui::RectTransform>();
  if (!rect) return false;
  // under a root canvas a rectangle's world corners are screen pixels
  out = rect->WorldRect().Center();
  return true;
}

void UiTapper::Update() {
  if (m_busy || m_queue.empty()) return;
  const Gesture gesture = m_queue.front();
  m_queue.pop_front();
  // The path is resolved only now, so a gesture may be queued before its element exists.
  engine::GameObject* object = gesture.object ? gesture.object.Get() : FindInLoadedScenes(gesture.path);
  glm::vec2 at;
  if (!object || !object->ActiveInHierarchy() || !ScreenPoint(*object, at)) {
    engine::Log::Warning("UiTapper: nothing to tap at '" + gesture.path + "'");
    // A miss drops the gesture without a retry; m_busy is still false, so the next one can start a
    // frame later.
    ++m_missed;
    KeepNextFrameShort();
    return;
  }
  m_busy = true;
  engine::StartRoutine(*this, Press(this, at, gesture.offset));
}

engine::Routine UiTapper::Press(engine::Ref<UiTapper> self, glm::vec2 at, glm::vec2 offset) {
  engine::Input::Injector().PointerDown(at);
  co_await engine::NextFrame();
  const bool swipe = offset != glm::vec2(0, 0);
  for (int i = 1; swipe && i <= kSwipeFrames; ++i) {
    // An offset of 240 pixels moves the pointer 20 per frame, reaching the full offset at i = 12.
    engine::Input::Injector().PointerMove(at + offset * (static_cast<float>(i) / kSwipeFrames));
    co_await engine::NextFrame();
  }
  engine::Input::Injector().PointerUp(at + offset);
  co_await engine::NextFrame();
  if (!self) co_return;
  self->m_busy = false;
  ++self->m_done;
  self->KeepNextFrameShort();
}
