#pragma once
#include <cstdint>
#include <vector>

#include "feedback/ImpactFeedback.h"
#include "feedback/NotificationFeedback.h"

namespace Tremolux {

// What one feedback plays on a vibrator, in both of Android's vocabularies.
struct HapticPattern {
  // Android 8 (API 26) and later: a one-shot when there is one timing, else a waveform whose
  // amplitudes (1..255, 0 = off) go with the timings in milliseconds. Never repeats.
  std::vector<std::int64_t> timings;
  std::vector<int> amplitudes;
  // Older Android: empty = no vibration; one entry = vibrate(ms); more = an off/on pattern that
  // starts with an off time.
  std::vector<std::int64_t> legacy;

  bool IsOneShot() const { return timings.size() == 1; }
  bool HasLegacy() const { return !legacy.empty(); }
  bool IsLegacyOneShot() const { return legacy.size() == 1; }

  static constexpr int kNoRepeat = -1;

  static const HapticPattern& Selection();
  // Both throw std::out_of_range naming the value when it is not one of the enumeration's.
  static const HapticPattern& Impact(ImpactFeedback feedback);
  static const HapticPattern& Notification(NotificationFeedback feedback);
};

}  // namespace Tremolux
