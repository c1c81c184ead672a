#pragma once
#include "feedback/ImpactFeedback.h"
#include "feedback/NotificationFeedback.h"

namespace Tremolux {

// The platform side of haptics: Android's vibrator, iOS's taptic engine or a desktop controller.
class IHapticsPlatform {
 public:
  virtual ~IHapticsPlatform() = default;
  virtual bool IsSupport() = 0;
  virtual void Selection() = 0;
  virtual void Impact(ImpactFeedback feedback) = 0;
  virtual void Notification(NotificationFeedback feedback) = 0;
};

}  // namespace Tremolux
