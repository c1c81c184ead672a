/*
 * Counts live holds in an integer shared with the engine, raised on construction and lowered once
 * on release.
 */
#include "engine/core/RealTimeHold.h"

#include <utility>

#include "engine/core/Engine.h"

namespace engine {

RealTimeHold RealTimeHold::Take() { return Engine::Current().HoldRealTime(); }

RealTimeHold::RealTimeHold(std::weak_ptr<int> counter) : counter_(std::move(counter)) {
  if (auto count = counter_.lock()) ++*count;
}

RealTimeHold::~RealTimeHold() { Release(); }

// The source is left empty, so its destructor lowers nothing and a move keeps the count unchanged.
RealTimeHold::RealTimeHold(RealTimeHold&& other) noexcept : counter_(std::exchange(other.counter_, {})) {}

RealTimeHold& RealTimeHold::operator=(RealTimeHold&& other) noexcept {
  if (this != &other) {
    Release();
    counter_ = std::exchange(other.counter_, {});
  }
  return *this;
}

void RealTimeHold::Release() {
  // Does nothing if the counter is gone or the hold was already released.
  if (auto count = counter_.lock()) --*count;
  counter_.reset();
}

}  // namespace engine
