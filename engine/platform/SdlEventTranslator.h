#pragma once
#include <SDL.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/InputService.h"
#include "engine/platform/AppLifecycle.h"

namespace engine {

// Turns SDL events into the engine's input and lifecycle: the left mouse button and touches drive
// pointers (synthetic mouse events SDL makes from touches are dropped, so a tap counts once), keys
// map to key codes, and quit, background, foreground and low-memory reach the engine. Fingers still
// down when the application goes to the background are let go where they were: the platform may
// never report their lifting.
class SdlEventTranslator {
 public:
  SdlEventTranslator(Engine& engine, InputService& input, AppLifecycle& lifecycle);

  // Window size in SDL's coordinates and drawable size in pixels, for mapping pointer positions.
  void SetScreen(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  void Handle(const SDL_Event& event);

  // Window point (origin top-left) → pixel (origin bottom-left).
  glm::vec2 WindowToPixels(float x, float y) const;

 private:
  void HandleMouseButton(const SDL_MouseButtonEvent& button);
  void HandleFinger(const SDL_TouchFingerEvent& finger);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleWindow(const SDL_WindowEvent& window);
  void EnterBackground();
  void ReleaseFingers();
  struct Finger {
    std::int64_t pointerId;
    glm::vec2 position;
  };
  using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;  // finger ids are only unique per touch device

  Engine& engine_;
  InputService& input_;
  AppLifecycle& lifecycle_;
  int windowWidth_ = 1, windowHeight_ = 1;
  int pixelWidth_ = 1, pixelHeight_ = 1;
  std::map<FingerKey, Finger> fingers_;  // while down
  std::int64_t nextPointerId_ = 1;                // 0 is the mouse
};

}  // namespace engine
