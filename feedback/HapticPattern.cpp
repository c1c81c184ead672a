#include "feedback/HapticPattern.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Tremolux {
namespace {

// Impact Soft and Rigid have no plain vibration: a bubble pop on an old phone stays silent
// rather than buzzing like a heavy knock.
const std::array<HapticPattern, 5> kImpacts = {{
    {{20}, {30}, {20}},    // Light
    {{50}, {45}, {70}},    // Medium
    {{80}, {60}, {120}},   // Heavy
    {{20}, {20}, {}},      // Soft
    {{100}, {60}, {}},     // Rigid
}};

const std::array<HapticPattern, 3> kNotifications = {{
    {{60, 255}, {10, 40}, {60, 200}},               // Success
    {{130}, {50}, {130}},                           // Warning
    {{60, 130, 60}, {10, 150, 60}, {60, 130, 30}},  // Error
}};

template <std::size_t N>
const HapticPattern& Pick(const std::array<HapticPattern, N>& table, int value, const char* what) {
  if (value < 0 || value >= static_cast<int>(N)) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(value) + " is out of range 0.." +
                            std::to_string(N - 1));
  }
  return table[static_cast<std::size_t>(value)];
}

}  // namespace

const HapticPattern& HapticPattern::Selection() {
  static const HapticPattern selection{{1}, {1}, {1}};
  return selection;
}

const HapticPattern& HapticPattern::Impact(ImpactFeedback feedback) {
  return Pick(kImpacts, static_cast<int>(feedback), "ImpactFeedback");
}

const HapticPattern& HapticPattern::Notification(NotificationFeedback feedback) {
  return Pick(kNotifications, static_cast<int>(feedback), "NotificationFeedback");
}

}  // namespace Tremolux
