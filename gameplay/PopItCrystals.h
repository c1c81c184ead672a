#pragma once
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

// Where a popped crystal bubble hands its crystal over: the coin manager listens and starts the
// flight from the bubble's object, applying its own per-level limits (and counts it in the air
// through CrystalFlights).
class PopItCrystals {
 public:
  static inline engine::Event<engine::Transform&> OnSpawnCrystal;
};
