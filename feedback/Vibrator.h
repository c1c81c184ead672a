#pragma once
#include "engine/core/Component.h"

namespace Tremolux {

// Parameterless haptics for binding in scenes (buttons, clip events). When created it switches
// haptics on, unless the player's setting has already chosen a state: a panel scene that carries a
// vibrator must not turn back on what the player switched off.
class Vibrator : public engine::Component {
 public:
  void Selection();
  void ImpactLight();
  void ImpactMedium();
  void ImpactHeavy();
  void NotificationSuccess();
  void NotificationWarning();
  void NotificationError();

 protected:
  void Awake() override;
};

}  // namespace Tremolux
