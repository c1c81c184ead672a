/*
 * Picks the haptics implementation by preprocessor condition, so a build contains just one branch
 * and includes only the headers that branch needs. An undefined POP_TAPTIC_NATIVE counts as 0 and
 * leads to the controller branch.
 */
#include "feedback/PlatformHaptics.h"

#include "feedback/AppleTapticPlatform.h"

#if defined(__ANDROID__)
#include "engine/platform/android/SdlAndroidBridge.h"
#include "feedback/android/AndroidVibration.h"
#elif POP_TAPTIC_NATIVE
#include "feedback/AppleVibration.h"
#else
#include "feedback/ControllerRumble.h"
#include "feedback/SdlRumbleDevice.h"
#endif

namespace Tremolux {

std::unique_ptr<IHapticsPlatform> MakePlatformHaptics() {
#if defined(__ANDROID__)
  return std::make_unique<AndroidVibration>(std::make_unique<engine::SdlAndroidBridge>());
#elif POP_TAPTIC_NATIVE
  return std::make_unique<AppleVibration>();
#else
  return std::make_unique<ControllerRumble>(std::make_unique<SdlRumbleDevice>());
#endif
}

}  // namespace Tremolux
