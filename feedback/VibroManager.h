#pragma once
#include <memory>
#include <optional>

#include "feedback/IHapticsPlatform.h"

namespace Tremolux {

// The game's one door to haptics. Requests pass only while haptics are active: switched on by the
// player and supported by the platform side installed at start-up.
class VibroManager {
 public:
  static void ChangeState(bool state);
  // True once ChangeState was called (the player's setting, applied at start-up).
  static bool HasChosenState();
  static bool IsActive();
  static bool IsSupport();
  static void Selection();
  static void Impact(ImpactFeedback feedback);
  static void Notification(NotificationFeedback feedback);

  // Installs the platform side (null = none, so nothing is supported) and re-applies the state
  // last asked for, so the order of start-up and the player's setting does not matter.
  static void SetPlatform(std::unique_ptr<IHapticsPlatform> platform);
  static IHapticsPlatform* Platform();
  // Back to the state of a fresh start: no platform, nothing chosen, inactive.
  static void Reset();

 private:
  static bool isActive;
  static std::optional<bool> requestedState;
  static std::unique_ptr<IHapticsPlatform> platform;
};

}  // namespace Tremolux
