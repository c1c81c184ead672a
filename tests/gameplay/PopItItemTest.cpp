#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ToyTestSupport.h"
#include "engine/core/Log.h"
#include "gameplay/LevelBonusController.h"
#include "gameplay/LevelController.h"
#include "gameplay/PopItCrystals.h"

namespace toy::test {
namespace {

class PopItItemTest : public ToyTest {
 protected:
  // The part and the bubble are member initialisers, so they already exist when this body shows
  // the part.
  PopItItemTest() {
    part.ShowPop();
    popped = {PopItItem::OnPopItem, [this](engine::Transform& t) { poppedObjects.push_back(&t); }};
  }
  // 1 is a raised bubble and -1 one pushed through; values beyond either are overshoot.
  float Depth() const { return bubble.GetTransform().LocalScale().z; }

  ContainerPopIt& part = MakePart("Part", 2);
  PopItItem& bubble = *part.GetPopItItems()[0];
  std::vector<engine::Transform*> poppedObjects;
  // Declared after the list it writes to, so it is destroyed first and cannot append to a dead
  // vector.
  engine::Subscription<engine::Transform&> popped;
};

// Needs a part of its own, since the fixture's part has already been shown.
TEST_F(PopItItemTest, ABubbleWaitsWithItsColliderOffUntilThePartShowsItsBubbles) {
  ContainerPopIt& fresh = MakePart("Fresh", 1);
  EXPECT_FALSE(ColliderOn(*fresh.GetPopItItems()[0]));
  fresh.ShowPop();
  EXPECT_TRUE(ColliderOn(*fresh.GetPopItItems()[0]));
  EXPECT_FALSE(fresh.PopItControllers()[0]->MeshCollider()->Enabled());
}

TEST_F(PopItItemTest, APopPushesTheBubbleThroughAndASecondPopAfterATurnBringsItBack) {
  bubble.Pop();
  EXPECT_THAT(poppedObjects, ::testing::ElementsAre(&bubble.GetTransform()));
  EXPECT_TRUE(bubble.IsUse());
  EXPECT_FALSE(ColliderOn(bubble));
  // Three steps: the dent is nearly through, but the check must not have run yet. The fourth step
  // below reaches 0.2 s.
  Advance(0.15);
  EXPECT_EQ(level->checks, 0);
  EXPECT_LT(Depth(), -0.9f);
  Advance(kStep);
  EXPECT_LT(Depth(), -1.0f);  // past the flat side: the 25 % overshoot
  EXPECT_EQ(level->checks, 1);  // the whole-toy check comes with the overshoot, 0.2 s after the pop
  Advance(0.2);
  EXPECT_FLOAT_EQ(Depth(), -1);

  // This event re-arms the bubble and leaves its depth alone, so the next pop runs from -1 back to
  // 1. The refill event of LevelController, by contrast, restores the depth as well.
  LevelBonusController::OnUpdatePopIt.Raise();
  EXPECT_FALSE(bubble.IsUse());
  EXPECT_TRUE(ColliderOn(bubble));
  EXPECT_FLOAT_EQ(Depth(), -1);  // the toy turned over: the dent now faces the player raised
  bubble.Pop();
  Advance(0.4);
  EXPECT_FLOAT_EQ(Depth(), 1);
  EXPECT_EQ(level->checks, 2);
}

TEST_F(PopItItemTest, AfterTheEndOfTheLevelAPopChangesNothing) {
  LevelController::OnEndLevel.Raise();
  bubble.Pop();
  Advance(0.5);
  EXPECT_TRUE(poppedObjects.empty());
  EXPECT_FALSE(bubble.IsUse());
  EXPECT_FLOAT_EQ(Depth(), 1);
  EXPECT_EQ(level->checks, 0);
}

TEST_F(PopItItemTest, ARefillWobblesTheDepthAndArmsTheBubbleOnlyAtItsEnd) {
  bubble.Pop();
  Advance(0.4);
  LevelController::OnUpdatePopIt.Raise();
  Advance(0.5);
  // Half a second in, the depth is above its resting value of 1. The bubble stays used with its
  // collider off, so it cannot be popped in mid-wobble.
  EXPECT_NEAR(Depth(), 1.2f, 1e-4);
  EXPECT_TRUE(bubble.IsUse());
  EXPECT_FALSE(ColliderOn(bubble));
  Advance(0.4);
  EXPECT_FLOAT_EQ(Depth(), 1);
  EXPECT_FALSE(bubble.IsUse());
  EXPECT_TRUE(ColliderOn(bubble));
}

TEST_F(PopItItemTest, APopTiltsTheLevelTowardTheBubbleAndBack) {
  bubble.Pop();
  Advance(0.3);
  EXPECT_GT(std::abs(glm::dot(levelObject->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0))), 0.0f);
  // The absolute dot product with the identity is the cosine of half the turn, whichever sign the
  // quaternion has. Below 0.99999 means a tilt of more than about half a degree.
  EXPECT_LT(std::abs(glm::dot(levelObject->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0))), 0.99999f);
  Advance(0.3);
  EXPECT_NEAR(std::abs(glm::dot(levelObject->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5);
}

// The cases sit on both sides of the limits: versions 1 and 5 pay out, while 0 and 6 spawn nothing
// and log an error.
struct CrystalCase {
  int levelRewardVersion;
  int spawns;
  bool logsError;
};
// GoogleTest finds this by argument lookup and prints the version in place of the raw bytes.
void PrintTo(const CrystalCase& c, std::ostream* os) { *os << "version " << c.levelRewardVersion; }

class CrystalTest : public PopItItemTest, public ::testing::WithParamInterface<CrystalCase> {};

TEST_P(CrystalTest, ACrystalBubblePaysWhenItIsThroughAndKeepsItsMark) {
  settings.levelRewardVersion = GetParam().levelRewardVersion;
  int spawns = 0;
  engine::Subscription<engine::Transform&> spawn{PopItCrystals::OnSpawnCrystal, [&](engine::Transform&) { ++spawns; }};
  engine::LogCapture log;
  bubble.InitCrystal();
  bubble.Pop();
  // At 0.1 s the bubble is still on its way through, so nothing may have been paid yet.
  Advance(0.1);
  EXPECT_EQ(spawns, 0);
  Advance(0.3);
  EXPECT_EQ(spawns, GetParam().spawns);
  EXPECT_EQ(log.Contains(engine::LogLevel::Error, "levelRewardVersion"), GetParam().logsError);
  EXPECT_EQ(level->checks, 1);  // a refused crystal does not stop the whole-toy check
  EXPECT_TRUE(bubble.IsHaveCrystal());
}

INSTANTIATE_TEST_SUITE_P(Versions, CrystalTest,
                         ::testing::Values(CrystalCase{1, 1, false}, CrystalCase{5, 1, false},
                                           CrystalCase{0, 0, true}, CrystalCase{6, 0, true}),
                         [](const auto& info) { return "Version" + std::to_string(info.param.levelRewardVersion); });

// Called directly, the error reaches the caller as an exception; during a pop the same setting
// ends up in the log and the pop carries on.
TEST_F(PopItItemTest, SpawningACrystalOutsideTheKnownVersionsIsAnOutOfRangeError) {
  settings.levelRewardVersion = 0;
  EXPECT_THROW(bubble.SpawnCrystal(), std::out_of_range);
}

// Three bubbles pop at 0, 0.05 and 0.1 s, so the part counts as fully popped only after the second
// wait.
TEST_F(PopItItemTest, PopAllPopsPiecesAndBubblesFiveHundredthsApart) {
  ContainerPopIt& second = MakePart("Second", 3);
  second.ShowPop();
  second.PopItems();
  EXPECT_EQ(poppedObjects.size(), 1u);  // each step pops at once, then waits
  Advance(0.05);
  EXPECT_EQ(poppedObjects.size(), 2u);
  EXPECT_FALSE(second.IsAllPopItItems());
  Advance(0.05);
  EXPECT_EQ(poppedObjects.size(), 3u);
  EXPECT_TRUE(second.IsAllPopItItems());
}

}  // namespace
}  // namespace toy::test
