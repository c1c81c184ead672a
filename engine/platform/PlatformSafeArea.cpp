#include "engine/platform/PlatformSafeArea.h"

// iOS has its own definition (ios/UiKitSafeArea.mm).
#if !defined(__IPHONEOS__)

namespace engine {

std::optional<ScreenInsets> PlatformSafeArea::Insets(SDL_Window* window) {
  (void)window;
  return std::nullopt;
}

}  // namespace engine

#endif
