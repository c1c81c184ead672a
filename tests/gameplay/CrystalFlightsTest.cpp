/*
 * Exercises the count of flights in the air through the tickets TakeOff hands out: landing a
 * ticket or destroying it takes it off the count, and only once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/CrystalFlights.h"

namespace {

TEST(CrystalFlightsTest, AFlightCountsOnceFromTakeOffUntilItLandsOrIsDropped) {
  CrystalFlights flights;
  auto landing = flights.TakeOff();
  auto dropped = flights.TakeOff();
  EXPECT_EQ(flights.InFlight(), 2);
  landing->Land();
  landing->Land();
  EXPECT_EQ(flights.InFlight(), 1) << "a second landing counts no more";
  dropped.reset();
  EXPECT_FALSE(flights.IsAnyInFlight()) << "a flight that is gone has landed";
  landing.reset();
  EXPECT_EQ(flights.InFlight(), 0);
}

TEST(CrystalFlightsTest, ATicketThatOutlivesItsCountOrHasNoneLandsOnNothing) {
  std::shared_ptr<CrystalFlights::Ticket> late;
  {
    CrystalFlights flights;
    // The ticket is kept past the block, so its count is destroyed first.
    late = flights.TakeOff();
  }
  late->Land();
  EXPECT_TRUE(late->Landed());
  CrystalFlights::Ticket alone;
  alone.Land();
  EXPECT_TRUE(alone.Landed());
}

}  // namespace
