/*
 * Checks the easing formulas against a table of known values, and the keyed curves that can be
 * used in their place. The table also drives the name round trip, so an ease added there gets both
 * checks. The curve tests cover interpolation, holding beyond the end keys, stepping and the order
 * of keys.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine::test {
namespace {

// One row per ease under test. For OutQuad the quarter value is 1 - 0.75² = 0.4375 and the half
// value 1 - 0.5² = 0.75.
struct EaseCase {
  Ease ease;
  float quarter;  // value at t = 0.25
  float half;
};

// Reference values worked out by hand from each formula.
const EaseCase kEaseCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InSine, 1 - std::cos(0.125f * 3.14159265f), 1 - std::cos(0.25f * 3.14159265f)},
    {Ease::OutSine, std::sin(0.125f * 3.14159265f), std::sin(0.25f * 3.14159265f)},
    {Ease::InOutSine, 0.5f * (1 - std::cos(0.25f * 3.14159265f)), 0.5f},
    {Ease::OutBack, 0.8174097f, 1.0876975f},  // overshoots past 1 near the middle
};

TEST(EasingTest, MatchesReferenceValuesAndEndsAtZeroAndOne) {
  for (const EaseCase& c : kEaseCases) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)));
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0), 0, 1e-6);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1), 1, 1e-6);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.quarter, 1e-4);
  }
}

TEST(EasingTest, NamesRoundTripAndUnknownNamesAreRejected) {
  for (const EaseCase& c : kEaseCases) EXPECT_EQ(Easing::FromName(Easing::Name(c.ease)), c.ease);
  // An unknown name gives no value, so a caller can tell it from a real ease.
  EXPECT_FALSE(Easing::FromName("OutQuart").has_value());
  EXPECT_FALSE(Easing::FromName("").has_value());
}

TEST(AnimationCurveTest, LinearCurveInterpolatesAndHoldsOutsideItsKeys) {
  // The arguments are start time, start value, end time and end value. The line climbs 2 per unit
  // of time, so time 0.5 gives 1, and times before 0 or after 2 hold the end values 0 and 4.
  const AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(3), 4);
}

TEST(AnimationCurveTest, FlatTangentsEaseInAndOut) {
  const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
  // With s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6);  // smoothstep 3s² − 2s³
  EXPECT_LT(curve.Evaluate(0.1f), 0.1f);
}

TEST(AnimationCurveTest, KeysStayOrderedAndInfiniteTangentsStep) {
  AnimationCurve curve;
  // A curve without keys evaluates to 0.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 0);
  // Keys go in at times 1, 0 and 2 to show that AddKey sorts them. The stretch from 1 to 2 still
  // steps although the key at 2 has finite tangents.
  curve.AddKey({1, 10, INFINITY, INFINITY});
  curve.AddKey({0, 5, 0, INFINITY});
  curve.AddKey({2, 20, 0, 0});
  ASSERT_EQ(curve.Keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.9f), 5);   // step: keeps the earlier key
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 10);  // step again after the middle key
  curve.AddKey({1, 12, 0, 0});                // same time: replaced
  EXPECT_EQ(curve.Keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 12);
}

}  // namespace
}  // namespace engine::test
