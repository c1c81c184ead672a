/*
 * Reduces the pattern of a feedback to one request, its summed timings as the duration and its
 * highest amplitude as the strength of both motors. Without a device every feedback is silently
 * dropped.
 */
#include "feedback/ControllerRumble.h"

#include <algorithm>
#include <numeric>

namespace Tremolux {

ControllerRumble::ControllerRumble(std::unique_ptr<IRumbleDevice> device) : m_device(std::move(device)) {}

bool ControllerRumble::IsSupport() { return m_device && m_device->IsAvailable(); }

void ControllerRumble::Selection() { Play(HapticPattern::Selection()); }
void ControllerRumble::Impact(ImpactFeedback feedback) { Play(HapticPattern::Impact(feedback)); }
void ControllerRumble::Notification(NotificationFeedback feedback) { Play(HapticPattern::Notification(feedback)); }

std::uint16_t ControllerRumble::Strength(int amplitude) {
  // 257 takes 255 exactly to 65535, so the clamped product fits 16 bits; 130 becomes 33410.
  return static_cast<std::uint16_t>(std::clamp(amplitude, 0, 255) * 257);
}

void ControllerRumble::Play(const HapticPattern& pattern) {
  if (!m_device) return;
  const auto length = std::accumulate(pattern.timings.begin(), pattern.timings.end(), std::int64_t{0});
  // The dereference needs at least one amplitude, which every built-in pattern has.
  const int peak = *std::max_element(pattern.amplitudes.begin(), pattern.amplitudes.end());
  const std::uint16_t strength = Strength(peak);
  m_device->Rumble(strength, strength, static_cast<std::uint32_t>(length));
}

}  // namespace Tremolux
