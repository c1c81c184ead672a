// The safe area on iOS: the insets UIKit gives the game's window (points, which are SDL's window
// coordinates there).
#include "engine/platform/PlatformSafeArea.h"

#include <SDL_syswm.h>
#import <UIKit/UIKit.h>

#include <cmath>

namespace engine {

std::optional<ScreenInsets> PlatformSafeArea::Insets(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_UIKIT) return std::nullopt;
  UIWindow* uiWindow = info.info.uikit.window;
  if (!uiWindow) return std::nullopt;
  if (@available(iOS 11.0, *)) {
    const UIEdgeInsets in = uiWindow.safeAreaInsets;
    // Rounded up: a control half a point inside the notch is still under it.
    return ScreenInsets{static_cast<int>(std::ceil(in.left)), static_cast<int>(std::ceil(in.top)),
                        static_cast<int>(std::ceil(in.right)), static_cast<int>(std::ceil(in.bottom))};
  }
  return std::nullopt;
}

}  // namespace engine
