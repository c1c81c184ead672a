#pragma once
#include <memory>

#include "feedback/HapticPattern.h"
#include "feedback/IHapticsPlatform.h"
#include "feedback/IRumbleDevice.h"

namespace Tremolux {

// Desktop haptics: each feedback becomes one rumble of a game controller. A controller cannot
// play a waveform without a timer, so a waveform rumbles for its whole length at its peak.
class ControllerRumble final : public IHapticsPlatform {
 public:
  explicit ControllerRumble(std::unique_ptr<IRumbleDevice> device);

  bool IsSupport() override;
  void Selection() override;
  void Impact(ImpactFeedback feedback) override;
  void Notification(NotificationFeedback feedback) override;

  // Android amplitude 0..255 to motor strength 0..0xFFFF.
  static std::uint16_t Strength(int amplitude);

 private:
  void Play(const HapticPattern& pattern);

  std::unique_ptr<IRumbleDevice> m_device;
};

}  // namespace Tremolux
