#pragma once
#include <cstdint>
#include <random>

namespace engine {

// A seedable random source. Integers are uniform in [min, max); floats in [a, b] with both ends.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0x5eed) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  int Range(int min, int maxExclusive);  // returns min when the range is empty
  int Index(int count) { return Range(0, count); }
  float Range(float a, float b);  // inclusive of both ends
  float Value01();                // [0, 1] inclusive
  float ValueBelowOne();          // [0, 1)

 private:
  std::mt19937_64 engine_;
};

// The current engine's random source.
class Random {
 public:
  static int Range(int min, int maxExclusive);
  static float Range(float a, float b);
  static float Value();  // [0, 1]
  static float ValueBelowOne();
  static void InitState(std::uint64_t seed);
  static RandomSource& Source();
};

}  // namespace engine
