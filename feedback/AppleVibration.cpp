/*
 * Forwards haptic requests to the native taptic functions, after turning each enumeration value
 * into a range-checked integer code. A compile-time platform flag guards every native call.
 */
#include "feedback/AppleVibration.h"

#include <stdexcept>
#include <string>

#include "feedback/AppleTaptic.h"

namespace Tremolux {
namespace {

#if defined(__ANDROID__)
constexpr bool kTapticPlatform = false;
#else
// True on desktop as well as iOS; there the recording functions answer the calls.
constexpr bool kTapticPlatform = true;
#endif

int CheckedCode(int value, int last, const char* what) {
  // A cast can put any integer into an enumeration. A value of 5 with a last code of 4 throws
  // "ImpactFeedback 5 is out of range 0..4".
  if (value < 0 || value > last) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(value) + " is out of range 0.." +
                            std::to_string(last));
  }
  return value;
}

}  // namespace

// The enumerations were numbered after UIImpactFeedbackStyle and UINotificationFeedbackType.
int AppleVibration::TapticStyle(ImpactFeedback feedback) {
  return CheckedCode(static_cast<int>(feedback), static_cast<int>(ImpactFeedback::Rigid), "ImpactFeedback");
}

int AppleVibration::TapticType(NotificationFeedback feedback) {
  return CheckedCode(static_cast<int>(feedback), static_cast<int>(NotificationFeedback::Error),
                     "NotificationFeedback");
}

bool AppleVibration::IsSupport() { return kTapticPlatform && tapticIsSupport(); }

void AppleVibration::Selection() {
  if (kTapticPlatform) tapticSelection();
}

void AppleVibration::Impact(ImpactFeedback feedback) {
  // The code is checked inside the condition, so on Android an out-of-range value is ignored
  // rather than thrown.
  if (kTapticPlatform) tapticImpact(TapticStyle(feedback));
}

void AppleVibration::Notification(NotificationFeedback feedback) {
  if (kTapticPlatform) tapticNotification(TapticType(feedback));
}

}  // namespace Tremolux
