#pragma once

namespace Tremolux {

// Parameterless haptics for binding in scenes. Creating one switches haptics on.
class Vibrator {
 public:
  Vibrator();

  void Selection();
  void ImpactLight();
  void ImpactMedium();
  void ImpactHeavy();
  void NotificationSuccess();
  void NotificationWarning();
  void NotificationError();
};

}  // namespace Tremolux
