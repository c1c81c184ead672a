#pragma once
#include <cstdint>

namespace Tremolux {

// A game controller's rumble motors, kept behind an interface so haptics need no window.
class IRumbleDevice {
 public:
  virtual ~IRumbleDevice() = default;
  // True while rumble requests can be served at all (a controller may still be absent).
  virtual bool IsAvailable() = 0;
  // Strengths 0..0xFFFF; false when no controller took the request.
  virtual bool Rumble(std::uint16_t lowFrequency, std::uint16_t highFrequency, std::uint32_t milliseconds) = 0;
};

}  // namespace Tremolux
