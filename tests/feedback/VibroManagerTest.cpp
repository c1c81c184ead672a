/*
 * Checks when haptic requests pass through the static manager to the installed platform: the
 * switch must be on and the platform must report support. A strict mock plays the platform, so a
 * request that should have been held back fails the test by itself. The later tests create a
 * Vibrator component and check that it turns haptics on by default, but not against a choice
 * already made.
 */
#include "feedback/VibroManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "feedback/Vibrator.h"
#include "tests/feedback/MockHapticsPlatform.h"

namespace Tremolux {
namespace {

using Testing::MockHapticsPlatform;
using ::testing::Return;
using ::testing::StrictMock;

class VibroManagerTest : public ::testing::Test {
 protected:
  // The manager is reached through static calls, so without this a platform or switch state would
  // carry over into the next test.
  void TearDown() override { VibroManager::Reset(); }

  // Installs a strict mock, so any call the test does not expect fails it.
  StrictMock<MockHapticsPlatform>& Install(bool supported) {
    // The manager takes ownership, so the reference is taken before the move and is good only
    // while the manager keeps this platform.
    auto platform = std::make_unique<StrictMock<MockHapticsPlatform>>();
    auto& mock = *platform;
    ON_CALL(mock, IsSupport()).WillByDefault(Return(supported));
    // ON_CALL only sets the answer; under a strict mock the call also needs an expectation, and
    // AnyNumber leaves open how often the manager asks.
    EXPECT_CALL(mock, IsSupport()).Times(::testing::AnyNumber());
    VibroManager::SetPlatform(std::move(platform));
    return mock;
  }

  static void AskForEverything() {
    VibroManager::Selection();
    VibroManager::Impact(ImpactFeedback::Soft);
    VibroManager::Notification(NotificationFeedback::Error);
  }
};

TEST_F(VibroManagerTest, ActiveOnlyWhenSwitchedOnAndSupported) {
  struct Case {
    bool state;
    bool supported;
    bool active;
  };
  // The four rows cover every combination of switch and support. The manager is not reset between
  // them, so each row installs its own platform and sets the state again.
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                       Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " supported " << c.supported);
    Install(c.supported);
    VibroManager::ChangeState(c.state);
    EXPECT_EQ(VibroManager::IsActive(), c.active);
    EXPECT_EQ(VibroManager::IsSupport(), c.supported);
  }
}

TEST_F(VibroManagerTest, AnUnsupportedPlatformHearsNoFeedback) {
  Install(false);  // strict: a forwarded request would fail the test
  VibroManager::ChangeState(true);
  AskForEverything();
}

TEST_F(VibroManagerTest, SwitchedOffNothingPassesUntilSwitchedOnAgain) {
  auto& platform = Install(true);
  VibroManager::ChangeState(true);
  VibroManager::ChangeState(false);
  AskForEverything();
  ::testing::Mock::VerifyAndClearExpectations(&platform);

  // The verification above also removed the expectation for IsSupport, and the strict mock would
  // now fail on that call. This one is set before the sequence begins, so support may be asked for
  // at any moment.
  EXPECT_CALL(platform, IsSupport()).WillRepeatedly(Return(true));
  VibroManager::ChangeState(true);
  ::testing::InSequence order;
  EXPECT_CALL(platform, Selection());
  EXPECT_CALL(platform, Impact(ImpactFeedback::Soft));
  EXPECT_CALL(platform, Notification(NotificationFeedback::Error));
  AskForEverything();
}

TEST_F(VibroManagerTest, WithoutAPlatformNothingIsSupported) {
  VibroManager::ChangeState(true);
  EXPECT_FALSE(VibroManager::IsSupport());
  EXPECT_FALSE(VibroManager::IsActive());
  AskForEverything();
}

// The player's setting may be read before the platform side is installed at start-up.
TEST_F(VibroManagerTest, APlatformInstalledLaterTakesTheStateAlreadyAskedFor) {
  VibroManager::ChangeState(true);
  // The state was set with no platform present, and nothing sets it again after the installation.
  auto& platform = Install(true);
  EXPECT_TRUE(VibroManager::IsActive());
  EXPECT_CALL(platform, Impact(ImpactFeedback::Medium));
  VibroManager::Impact(ImpactFeedback::Medium);
}

// Both callers build an Engine first. The returned pointer is borrowed and must not be deleted.
Vibrator* CreateVibrator() { return engine::GameObject::Create("vibrator")->AddComponent<Vibrator>(); }

TEST_F(VibroManagerTest, AVibratorSwitchesHapticsOnAndNamesItsFeedback) {
  engine::Engine engine;
  auto& platform = Install(true);
  Vibrator* vibrator = CreateVibrator();
  // No test code has called ChangeState here, so it is the creation of the vibrator that switched
  // haptics on.
  EXPECT_TRUE(VibroManager::IsActive());

  ::testing::InSequence order;
  EXPECT_CALL(platform, Selection());
  EXPECT_CALL(platform, Impact(ImpactFeedback::Light));
  EXPECT_CALL(platform, Impact(ImpactFeedback::Medium));
  EXPECT_CALL(platform, Impact(ImpactFeedback::Heavy));
  EXPECT_CALL(platform, Notification(NotificationFeedback::Success));
  EXPECT_CALL(platform, Notification(NotificationFeedback::Warning));
  EXPECT_CALL(platform, Notification(NotificationFeedback::Error));
  vibrator->Selection();
  vibrator->ImpactLight();
  vibrator->ImpactMedium();
  vibrator->ImpactHeavy();
  vibrator->NotificationSuccess();
  vibrator->NotificationWarning();
  vibrator->NotificationError();
}

// The player switched haptics off; a panel loaded later with a vibrator in it keeps them off.
TEST_F(VibroManagerTest, AVibratorCreatedLaterLeavesThePlayersChoiceAlone) {
  engine::Engine engine;
  Install(true);  // strict: a forwarded request would fail the test
  // The choice has to be made before the vibrator exists; with no earlier choice, creating one
  // switches haptics on, as the test above shows.
  VibroManager::ChangeState(false);
  Vibrator* vibrator = CreateVibrator();
  EXPECT_FALSE(VibroManager::IsActive());
  vibrator->ImpactHeavy();
}

}  // namespace
}  // namespace Tremolux
