/*
 * Draws numbers from a 64-bit Mersenne Twister; the static Random functions forward to the current
 * engine's source. Draws share one state, so for a given seed the order of calls decides the
 * results.
 */
#include "engine/core/RandomSource.h"

#include "engine/core/Engine.h"

namespace engine {

int RandomSource::Range(int min, int maxExclusive) {
  // Returns without drawing, so an empty range does not advance the sequence.
  if (maxExclusive <= min) return min;
  // The distribution includes both bounds, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
  return dist(engine_);
}

float RandomSource::Value01() {
  // 53 random bits over 2^53 - 1 reaches both 0 and 1 exactly.
  const std::uint64_t bits = engine_() >> 11;
  return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1ull << 53) - 1));
}

float RandomSource::ValueBelowOne() {
  // The largest result is (2^24 - 1) / 2^24, which a float holds exactly, so nothing rounds up to
  // 1.
  const std::uint64_t bits = engine_() >> 40;  // 24 bits fit a float exactly
  return static_cast<float>(bits) / static_cast<float>(1u << 24);
}

float RandomSource::Range(float a, float b) { return a + (b - a) * Value01(); }

int Random::Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
float Random::Range(float a, float b) { return Source().Range(a, b); }
float Random::Value() { return Source().Value01(); }
float Random::ValueBelowOne() { return Source().ValueBelowOne(); }
void Random::InitState(std::uint64_t seed) { Source().Seed(seed); }
RandomSource& Random::Source() { return Engine::Current().GetRandom(); }

}  // namespace engine
