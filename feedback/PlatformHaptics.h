#pragma once
#include <memory>

#include "feedback/IHapticsPlatform.h"

namespace Tremolux {

// The platform side for the platform this was built for: the vibrator service on Android, the
// taptic engine on iOS, a game controller's rumble on desktops. Install it with
// VibroManager::SetPlatform at start-up.
std::unique_ptr<IHapticsPlatform> MakePlatformHaptics();

}  // namespace Tremolux
