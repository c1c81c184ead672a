/*
 * Each ticket from TakeOff() adds one to the shared count and takes it off once, at Land() or
 * destruction, whichever comes first.
 */
#include "gameplay/CrystalFlights.h"

#include <utility>

CrystalFlights::Ticket::Ticket(std::weak_ptr<int> count) : count_(std::move(count)) {
  if (auto alive = count_.lock()) ++*alive;
}

CrystalFlights::Ticket::~Ticket() { Land(); }

void CrystalFlights::Ticket::Land() {
  if (landed_) return;
  landed_ = true;
  if (auto alive = count_.lock()) --*alive;
}

std::shared_ptr<CrystalFlights::Ticket> CrystalFlights::TakeOff() { return std::make_shared<Ticket>(count_); }
