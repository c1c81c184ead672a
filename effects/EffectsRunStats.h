#pragma once
#include <cstdint>

namespace Effects {

// What the effects did with crystals in this run, and when the end-of-level show ran, for the
// run's summary. One for the run, from the container (bound by the effects installer), so a new
// run (or test) starts from zero.
struct EffectsRunStats {
  int crystalBubblesPopped = 0;
  int launched = 0;
  int landed = 0;
  int credited = 0;  // crystals added to the balance
  std::int64_t firstEndShowFrame = -1;
  std::int64_t lastEndShowFrame = -1;
};

}  // namespace Effects
