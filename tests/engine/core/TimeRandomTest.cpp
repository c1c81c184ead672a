/*
 * Steps an Engine by hand and reads the clock back through static calls, then draws from seeded
 * random sources to check their ranges and repeatability. Each time test builds its own Engine
 * before it makes a static call. The random tests work on a bare source, apart from the last,
 * which seeds and draws through the static facade.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

TEST(TimeTest, ScaledAndUnscaledTimeAdvanceWithTheManualClock) {
  Engine engine;
  engine.StepFrames(3, 0.1);
  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_NEAR(Time::GameTime(), 0.3, 1e-6);
  Time::SetTimeScale(0.5f);
  engine.Step(0.1);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
  // Three full steps give 0.3 and the half-speed one adds 0.05; unscaled time takes the whole 0.1
  // and reaches 0.4.
  EXPECT_NEAR(Time::GameTime(), 0.35, 1e-6);
  EXPECT_NEAR(Time::UnscaledTime(), 0.4, 1e-6);
  // A negative scale is held at zero, so game time can stop but not run backwards.
  Time::SetTimeScale(-2);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST(TimeTest, ALongFrameIsCappedInGameTimeOnly) {
  Engine engine;
  engine.Step(2.0);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime());
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f);
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-9);
}

TEST(TimeTest, TargetFrameRateIsAnApplicationSetting) {
  Engine engine;
  Application::SetTargetFrameRate(60);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
}

TEST(RandomTest, SameSeedSameDraws) {
  RandomSource a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomTest, IntegersStayInTheHalfOpenRangeAndReachBothEnds) {
  RandomSource random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Range(3, 8);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 8);
    seen.insert(v);
  }
  // The five values are 3, 4, 5, 6 and 7.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(random.Range(4, 4), 4);  // an empty range gives its start
  EXPECT_EQ(random.Index(0), 0);
}

TEST(RandomTest, FloatsIncludeBothEnds) {
  RandomSource random(1);
  bool low = false, high = false;
  for (int i = 0; i < 200000 && !(low && high); ++i) {
    // a range this narrow hits its ends often when both are included
    const float v = random.Range(1.0f, std::nextafter(1.0f, 2.0f));
    // No float lies between these two neighbours, so a draw must be one or the other.
    ASSERT_TRUE(v == 1.0f || v == std::nextafter(1.0f, 2.0f));
    low |= v == 1.0f;
    high |= v != 1.0f;
  }
  EXPECT_TRUE(low);
  EXPECT_TRUE(high);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, TheFacadeUsesTheCurrentEnginesSeed) {
  Engine engine;
  Random::InitState(9);
  // The wide range makes an equal second draw by mere chance very unlikely.
  const int first = Random::Range(0, 1 << 30);
  Random::InitState(9);
  EXPECT_EQ(Random::Range(0, 1 << 30), first);
}

}  // namespace
}  // namespace engine::test
