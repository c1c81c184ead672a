#pragma once
#include "feedback/IHapticsPlatform.h"

namespace Tremolux {

// iOS haptics through the native taptic functions. On Android it does nothing and is unsupported.
class AppleVibration final : public IHapticsPlatform {
 public:
  bool IsSupport() override;
  void Selection() override;
  void Impact(ImpactFeedback feedback) override;
  void Notification(NotificationFeedback feedback) override;

  // The native style and type codes; throw std::out_of_range for a value outside the enumeration.
  static int TapticStyle(ImpactFeedback feedback);
  static int TapticType(NotificationFeedback feedback);
};

}  // namespace Tremolux
