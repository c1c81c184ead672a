#include "feedback/AppleVibration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "feedback/AppleTapticStandIn.h"
#include "feedback/VibroManager.h"

namespace Tremolux {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AppleVibrationTest : public ::testing::Test {
 protected:
  void SetUp() override { AppleTapticStandIn::Reset(); }
  void TearDown() override {
    // The manager is static and would otherwise carry this test's platform and on/off state into
    // the next one.
    VibroManager::Reset();
    AppleTapticStandIn::Reset();
  }
};

TEST_F(AppleVibrationTest, EachFeedbackCallsTheMatchingTapticFunction) {
  const std::pair<std::function<void(AppleVibration&)>, const char*> cases[] = {
      {[](AppleVibration& v) { v.Selection(); }, "tapticSelection()"},
      {[](AppleVibration& v) { v.Impact(ImpactFeedback::Light); }, "tapticImpact(0)"},
      {[](AppleVibration& v) { v.Impact(ImpactFeedback::Medium); }, "tapticImpact(1)"},
      {[](AppleVibration& v) { v.Impact(ImpactFeedback::Heavy); }, "tapticImpact(2)"},
      {[](AppleVibration& v) { v.Impact(ImpactFeedback::Soft); }, "tapticImpact(3)"},
      {[](AppleVibration& v) { v.Impact(ImpactFeedback::Rigid); }, "tapticImpact(4)"},
      {[](AppleVibration& v) { v.Notification(NotificationFeedback::Success); }, "tapticNotification(0)"},
      {[](AppleVibration& v) { v.Notification(NotificationFeedback::Warning); }, "tapticNotification(1)"},
      {[](AppleVibration& v) { v.Notification(NotificationFeedback::Error); }, "tapticNotification(2)"},
  };
  AppleVibration apple;
  for (const auto& [play, expected] : cases) {
    SCOPED_TRACE(expected);
    // Clears the previous case's call, so ElementsAre proves that one feedback makes exactly one
    // native call.
    AppleTapticStandIn::Reset();
    play(apple);
    EXPECT_THAT(AppleTapticStandIn::Calls(), ElementsAre(expected));
  }
}

TEST_F(AppleVibrationTest, SupportIsTheTapticEngines) {
  AppleVibration apple;
  EXPECT_FALSE(apple.IsSupport());
  AppleTapticStandIn::SetSupported(true);
  EXPECT_TRUE(apple.IsSupport());
}

TEST_F(AppleVibrationTest, ThroughTheManagerABubblePopIsASoftImpactOnlyWhereSupported) {
  VibroManager::SetPlatform(std::make_unique<AppleVibration>());
  // Switching on has no effect while the platform reports no support, so the impact below must
  // leave no call.
  VibroManager::ChangeState(true);
  VibroManager::Impact(ImpactFeedback::Soft);
  EXPECT_THAT(AppleTapticStandIn::Calls(), IsEmpty());

  AppleTapticStandIn::SetSupported(true);
  VibroManager::ChangeState(true);
  VibroManager::Impact(ImpactFeedback::Soft);
  EXPECT_THAT(AppleTapticStandIn::Calls(), ElementsAre("tapticImpact(3)"));
}

TEST_F(AppleVibrationTest, AValueOutsideTheEnumerationIsRejectedBeforeTheNativeSide) {
  AppleVibration apple;
  try {
    apple.Impact(static_cast<ImpactFeedback>(7));
    FAIL() << "expected std::out_of_range";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "ImpactFeedback 7 is out of range 0..4");
  }
  // Error is 2, so 3 is the first value past the end. The empty call list afterwards shows that
  // both values were refused before reaching the native function.
  EXPECT_THROW(apple.Notification(static_cast<NotificationFeedback>(3)), std::out_of_range);
  EXPECT_THAT(AppleTapticStandIn::Calls(), IsEmpty());
}

}  // namespace
}  // namespace Tremolux
