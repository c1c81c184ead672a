#pragma once
#include <SDL.h>

#include <optional>

#include "engine/platform/ShellConfig.h"

namespace engine {

// The part of the screen the device keeps for itself (notch, camera cutout, rounded corners, home
// indicator), as insets in the window's coordinates. SDL2 has no call for it: on iOS it comes from
// the window's safe-area insets, on Android from the display cutout; the desktop has none.
class PlatformSafeArea {
 public:
  // None when the platform reports nothing (the desktop, an Android before 9, no cutout).
  static std::optional<ScreenInsets> Insets(SDL_Window* window);
};

}  // namespace engine
