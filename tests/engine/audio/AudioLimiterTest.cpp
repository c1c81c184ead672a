#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioLimiter.h"

namespace engine::test {
namespace {

constexpr int kRate = 44100;

// A stereo sine at the given share of the mixer's full scale, as the mixer hands it over.
std::vector<std::int16_t> Sine(float amplitude, int frames) {
  std::vector<std::int16_t> samples(static_cast<size_t>(frames) * 2);
  for (int f = 0; f < frames; ++f) {
    const auto v = static_cast<std::int16_t>(std::lround(32767 * amplitude * std::sin(f * 0.05)));
    samples[static_cast<size_t>(f) * 2] = samples[static_cast<size_t>(f) * 2 + 1] = v;
  }
  return samples;
}
int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(AudioLimiterTest, AQuietMixIsOnlyBroughtBackUpToItsLevel) {
  AudioLimiter limiter(kRate, 2, 4.0f);
  std::vector<std::int16_t> samples = Sine(0.15f, 4096);  // 0.6 of full scale once made up
  limiter.Process(samples.data(), 4096);
  EXPECT_NEAR(Peak(samples), 0.6 * 32767, 40);
  EXPECT_FLOAT_EQ(limiter.Gain(), 1.0f);
}

TEST(AudioLimiterTest, ADenseBurstNeverGoesOverTheCeilingAndTheGainComesBackAfterIt) {
  AudioLimiter limiter(kRate, 2, 4.0f, 0.9f, 0.08f);
  std::vector<std::int16_t> burst = Sine(0.9f, 4096);  // 3.6 times full scale once made up
  limiter.Process(burst.data(), 4096);
  EXPECT_LE(Peak(burst), static_cast<int>(0.9 * 32767) + 1);
  EXPECT_GT(Peak(burst), static_cast<int>(0.85 * 32767)) << "limited, not crushed";
  EXPECT_LT(limiter.Gain(), 0.5f);
  std::vector<std::int16_t> after = Sine(0.15f, kRate);  // a second of quiet
  limiter.Process(after.data(), kRate);
  EXPECT_GT(limiter.Gain(), 0.99f);
}

}  // namespace
}  // namespace engine::test
