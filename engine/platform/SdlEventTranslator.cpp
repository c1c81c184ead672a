/*
 * Routes each SDL event to the input service, the lifecycle or the engine. Pointer positions are
 * first turned into pixels with the origin at the bottom left, so SetScreen must be called with
 * the current sizes before positions are right. Each finger keeps one pointer id from its press to
 * its release, held in fingers_; going to the background empties that map before the pause is
 * announced.
 */
#include "engine/platform/SdlEventTranslator.h"

#include <algorithm>

#include "engine/platform/SdlKeyMap.h"

namespace engine {

SdlEventTranslator::SdlEventTranslator(Engine& engine, InputService& input, AppLifecycle& lifecycle)
    : engine_(engine), input_(input), lifecycle_(lifecycle) {}

void SdlEventTranslator::SetScreen(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  // Sizes are kept at 1 or more, so WindowToPixels never divides by zero.
  windowWidth_ = std::max(windowWidth, 1);
  windowHeight_ = std::max(windowHeight, 1);
  pixelWidth_ = std::max(pixelWidth, 1);
  pixelHeight_ = std::max(pixelHeight, 1);
}

glm::vec2 SdlEventTranslator::WindowToPixels(float x, float y) const {
  const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
  // In a 400x300 window with 800x600 pixels, the point (100, 50) becomes (200, 500): y is flipped
  // in window units, then scaled.
  return {x * sx, (static_cast<float>(windowHeight_) - y) * sy};
}

void SdlEventTranslator::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: engine_.RequestQuit(); break;
    case SDL_APP_LOWMEMORY:
      if (!lifecycle_.IsPaused()) engine_.LowMemoryEvent().Raise();  // the game hears it in the foreground only
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    // Both background events may arrive for one switch; the second finds no fingers left, and
    // SetPaused ignores the repeat.
    case SDL_APP_DIDENTERBACKGROUND: EnterBackground(); break;
    case SDL_APP_DIDENTERFOREGROUND: lifecycle_.SetPaused(false); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input_.PointerMove(WindowToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    default: break;
  }
}

void SdlEventTranslator::HandleWindow(const SDL_WindowEvent& window) {
  // On the desktop a minimised window is the nearest thing to an app in the background.
  if (window.event == SDL_WINDOWEVENT_MINIMIZED) EnterBackground();
  if (window.event == SDL_WINDOWEVENT_RESTORED) lifecycle_.SetPaused(false);
}

void SdlEventTranslator::HandleMouseButton(const SDL_MouseButtonEvent& button) {
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const glm::vec2 position = WindowToPixels(static_cast<float>(button.x), static_cast<float>(button.y));
  if (button.type == SDL_MOUSEBUTTONDOWN) input_.PointerDown(position);
  else input_.PointerUp(position);
}

// Needs only the pixel size: on 800x600 pixels a finger at (0.25, 0.25) lands at (200, 450).
void SdlEventTranslator::HandleFinger(const SDL_TouchFingerEvent& finger) {
  // Touch positions come normalised 0..1 over the window, origin top-left.
  const glm::vec2 position(finger.x * static_cast<float>(pixelWidth_), (1 - finger.y) * static_cast<float>(pixelHeight_));
  const FingerKey key(finger.touchId, finger.fingerId);
  auto it = fingers_.find(key);
  if (finger.type == SDL_FINGERDOWN) {
    // A second press of a finger already known keeps its pointer id and only updates the position.
    if (it == fingers_.end()) it = fingers_.emplace(key, Finger{nextPointerId_++, position}).first;
    it->second.position = position;
    input_.PointerDown(position, it->second.pointerId);
    return;
  }
  if (it == fingers_.end()) return;  // a finger that went down before we were listening
  it->second.position = position;
  if (finger.type == SDL_FINGERMOTION) {
    input_.PointerMove(position, it->second.pointerId);
  } else {
    input_.PointerUp(position, it->second.pointerId);
    // Forgotten after the release, so the next press gets a new pointer id even if SDL reuses the
    // finger id.
    fingers_.erase(it);
  }
}

void SdlEventTranslator::EnterBackground() {
  // Released before the pause, so input has the pointers up by the time pause listeners run. A
  // late lift from SDL then finds no entry and is ignored, so no pointer is released twice.
  ReleaseFingers();
  lifecycle_.SetPaused(true);
}

void SdlEventTranslator::ReleaseFingers() {
  // The stored position is the last one reported, which is why presses and moves keep it up to
  // date.
  for (const auto& [key, finger] : fingers_) input_.PointerUp(finger.position, finger.pointerId);
  fingers_.clear();
}

void SdlEventTranslator::HandleKey(const SDL_KeyboardEvent& key) {
  const KeyCode code = SdlKeyMap::FromSdl(key.keysym.sym);
  // Keys without a mapping stop here and never reach the input service.
  if (code == KeyCode::None) return;
  if (key.type == SDL_KEYDOWN) input_.KeyDown(code);
  else input_.KeyUp(code);
}

}  // namespace engine
