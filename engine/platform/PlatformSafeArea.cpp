#include "engine/platform/PlatformSafeArea.h"

#if defined(__ANDROID__)
#include "engine/platform/android/AndroidSafeArea.h"
#include "engine/platform/android/SdlAndroidBridge.h"
#endif

// iOS has its own definition (ios/UiKitSafeArea.mm).
#if !defined(__IPHONEOS__)

namespace engine {

std::optional<ScreenInsets> PlatformSafeArea::Insets(SDL_Window* window) {
  (void)window;
#if defined(__ANDROID__)
  static SdlAndroidBridge bridge;
  static AndroidSafeArea safeArea(bridge);  // warns once, not on every layout
  return safeArea.Insets();
#else
  return std::nullopt;
#endif
}

}  // namespace engine

#endif
