#pragma once
#include <SDL.h>

#include "feedback/IRumbleDevice.h"

namespace Tremolux {

// Rumble of the first connected game controller through SDL. It never initialises SDL itself:
// until the application has started SDL's game-controller subsystem it does nothing.
class SdlRumbleDevice final : public IRumbleDevice {
 public:
  SdlRumbleDevice() = default;
  ~SdlRumbleDevice() override;
  SdlRumbleDevice(const SdlRumbleDevice&) = delete;
  SdlRumbleDevice& operator=(const SdlRumbleDevice&) = delete;

  bool IsAvailable() override;
  bool Rumble(std::uint16_t lowFrequency, std::uint16_t highFrequency, std::uint32_t milliseconds) override;

 private:
  SDL_GameController* Controller();

  // Kept by instance id, not pointer: SDL frees its controllers when the subsystem quits.
  SDL_JoystickID m_controllerId = -1;
};

}  // namespace Tremolux
