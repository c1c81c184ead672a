#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputService;

// Static face of the current engine's input. Mouse button 0 is the primary pointer (the first touch
// or the left mouse button); other buttons read as never pressed.
class Input {
 public:
  static bool GetMouseButtonDown(int button);  // went down this frame
  static bool GetMouseButton(int button);      // is down this frame
  static bool GetMouseButtonUp(int button);    // went up this frame
  static glm::vec2 MousePosition();            // pixels, origin bottom-left

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static int TouchCount();
  static const std::vector<Touch>& Touches();

  // Where the shell, the bot and tests feed pointer and key events.
  static InputService& Injector();
};

}  // namespace engine
