/*
 * Measures real seconds since the clock object was made, on the steady clock, so changes to the
 * system time cannot move it backwards.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : start_(SteadySeconds()) {}
double SystemClock::Now() const { return SteadySeconds() - start_; }

}  // namespace engine
