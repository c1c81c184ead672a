/*
 * Checks the pitch and pan chosen for a pop from its bubble size, horizontal screen position and
 * time. The voicing object remembers earlier pops, so the times passed in decide whether pitch
 * climbs or starts over.
 */
#include <gtest/gtest.h>

#include "feedback/PopVoicing.h"

namespace {

TEST(PopVoicingTest, ABiggerBubbleSoundsLower) {
  EXPECT_FLOAT_EQ(PopVoicing::PitchForSize(PopVoicing::kReferenceSize), 1.0f);
  EXPECT_LT(PopVoicing::PitchForSize(0.9f), PopVoicing::PitchForSize(0.56f));
  EXPECT_GT(PopVoicing::PitchForSize(0.3f), PopVoicing::PitchForSize(0.56f));
  EXPECT_GE(PopVoicing::PitchForSize(100.0f), 0.7f) << "held within a musical range";
  // A size of 0 gets the neutral pitch.
  EXPECT_FLOAT_EQ(PopVoicing::PitchForSize(0), 1.0f);
}

TEST(PopVoicingTest, PopsOfOneSwipeRiseAndAPauseStartsOver) {
  PopVoicing voicing;
  const float first = voicing.Next(0.56f, 0.5f, 10.0).pitch;
  const float second = voicing.Next(0.56f, 0.5f, 10.05).pitch;
  const float third = voicing.Next(0.56f, 0.5f, 10.1).pitch;
  EXPECT_FLOAT_EQ(first, 1.0f);
  EXPECT_GT(second, first);
  EXPECT_GT(third, second);
  EXPECT_LT(third, 1.1f) << "a little, not a scale";
  // The gap of 0.9 seconds ends the swipe, while the 0.05 second gaps above continue it.
  EXPECT_FLOAT_EQ(voicing.Next(0.56f, 0.5f, 11.0).pitch, 1.0f);
  for (int i = 0; i < 40; ++i) voicing.Next(0.56f, 0.5f, 11.0 + i * 0.05);
  EXPECT_EQ(voicing.Step(), PopVoicing::kMaxSteps);
}

TEST(PopVoicingTest, APopComesFromItsSideOfTheScreen) {
  PopVoicing voicing;
  EXPECT_FLOAT_EQ(voicing.Next(0.56f, 0.5f, 0).pan, 0.0f);
  // Pops are 5 seconds apart, so each starts a new swipe and only the position changes.
  EXPECT_FLOAT_EQ(voicing.Next(0.56f, 0.0f, 5).pan, -PopVoicing::kPanWidth);
  EXPECT_FLOAT_EQ(voicing.Next(0.56f, 1.0f, 10).pan, PopVoicing::kPanWidth);
  EXPECT_FLOAT_EQ(voicing.Next(0.56f, 3.0f, 15).pan, 1.0f) << "off the screen is held at the speaker";
}

}  // namespace
