#pragma once
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

// Where a popped crystal bubble hands its crystal over: the coin manager listens and starts the
// flight from the bubble's object, applying its own per-level limits. It also says how many
// crystals are in the air, so the flow between levels waits for the last one to land.
class PopItCrystals {
 public:
  static inline engine::Event<engine::Transform&> OnSpawnCrystal;

  static bool IsAnyInFlight() { return m_inFlight > 0; }
  static int InFlight() { return m_inFlight; }
  static void FlightStarted() { ++m_inFlight; }
  static void FlightLanded() {
    if (m_inFlight > 0) --m_inFlight;
  }
  static void ResetFlights() { m_inFlight = 0; }

 private:
  static inline int m_inFlight = 0;
};
