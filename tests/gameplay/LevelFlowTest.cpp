/*
 * Plays levels on the miniature scene of LevelFixture: a test writes the settings, generates a
 * sample toy, lets it settle, pops bubbles by direct calls and moves the clock, then checks the
 * stress value, the events and the player's pop counts. The level events are static, so a Counter
 * has to exist before the raise it is meant to count. Bubbles() and Parts() read the current level
 * at each call and so follow a change of level. The bonus tests go through LevelBonusController,
 * whose stress value spans several turns of the toy.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "gameplay/ILevelProgress.h"
#include "gameplay/LevelBonusController.h"
#include "gameplay/LevelRecipeTemplate.h"
#include "engine/core/Log.h"
#include "publisher/PublisherRuntime.h"
#include "publisher/TesseraSdk.h"

namespace {

class LevelFlowTest : public LevelFixture {
 protected:
  // Ten bubbles: ten parts of one bubble each.
  static SampleLevelShape TenBubbles() { return {.columns = 5, .rows = 2, .bubblesPerSide = 1}; }
  static SampleLevelShape ChainOfThree() { return {.columns = 3, .rows = 1, .bubblesPerSide = 1}; }

  float Stress() const { return manager->CurrentLevel()->ValueStress(); }
  void PopAllOnce() {
    // The pointers are gathered once, before the first pop, so nothing a pop does to the level
    // changes the list being walked.
    for (PopItItem* bubble : Bubbles()) bubble->Pop();
  }
};

// One row per rule of the level's stress value: the share of all pops of the level still to come.
struct StressCase {
  const char* name;
  bool endless;
  int updates;
  int pops;
  float expected;
};
void PrintTo(const StressCase& c, std::ostream* os) { *os << c.name; }

class StressTest : public LevelFlowTest, public ::testing::WithParamInterface<StressCase> {};

TEST_P(StressTest, FollowsTheShareOfPopsStillToCome) {
  const StressCase& c = GetParam();
  settings.isPopItEndless = c.endless;
  settings.countUpdatePopIt = c.updates;
  Generate(TenBubbles());
  Settle();
  for (int i = 0; i < c.pops; ++i) {
    // The index wraps around the ten bubbles, so each of them is popped once per cycle and 40 pops
    // make four full cycles.
    Bubbles()[static_cast<size_t>(i % 10)]->Pop();
    if ((i + 1) % 10 == 0) engine.StepUntil([] { return false; }, 1.5);  // the refill makes them poppable again
  }
  EXPECT_FLOAT_EQ(Stress(), c.expected);
}

// With 3 updates, ten bubbles stand for 10 * (3 + 1) = 40 pops: one pop leaves 39 / 40 = 0.975 and
// ten leave 30 / 40 = 0.75. With none, ten pops are the whole level. The last row shows that the
// updates enter the total even when the level is not endless.
INSTANTIATE_TEST_SUITE_P(Cases, StressTest,
                         ::testing::Values(StressCase{"FirstPopOfFourCycles", true, 3, 1, 0.975f},
                                           StressCase{"FirstCycleCleared", true, 3, 10, 0.75f},
                                           StressCase{"LastCycleCleared", true, 3, 40, 0.0f},
                                           StressCase{"SingleCycle", false, 0, 10, 0.0f},
                                           StressCase{"RefillsCountedButNeverRun", false, 3, 10, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFlowTest, EndlessLevelRefillsAfterEachCycleAndClearsAfterTheLast) {
  settings.isPopItEndless = 1;
  settings.countUpdatePopIt = 3;
  LevelController& level = Generate(TenBubbles());
  Counter<> refills(LevelController::OnUpdatePopIt), cleared(LevelController::OnClearPopIts), ended(LevelController::OnEndLevel);
  Settle();
  PopAllOnce();
  // The number left drops with the tenth pop itself, from the 3 set above to 2, before the clock
  // moves.
  EXPECT_EQ(level.NumberUpdate(), 2);
  engine.StepUntil([] { return false; }, 0.25);
  EXPECT_EQ(refills.count, 1);
  engine.StepUntil([] { return false; }, 1.0);
  for (PopItItem* bubble : Bubbles()) EXPECT_FALSE(bubble->IsUse()) << "every bubble is poppable again";
  // Three cycles follow the one above, which makes 4 * 10 = 40 pops, the total the player's count
  // shows below. The wait comes before each round because a bubble cannot be popped again until
  // the refill has re-armed it.
  for (int cycle = 0; cycle < 3; ++cycle) {
    engine.StepUntil([] { return false; }, 1.5);
    PopAllOnce();
  }
  EXPECT_EQ(cleared.count, 1);
  EXPECT_TRUE(level.IsCheckEndRotate());
  engine.StepUntil([] { return false; }, 0.25);
  EXPECT_EQ(refills.count, 4);  // a refill still runs after the last cycle
  EXPECT_EQ(ended.count, 0);    // an endless level is ended by the game panel
  EXPECT_EQ(player->GetCountPop(TypeCountPop::PopIt), 40);
}

TEST_F(LevelFlowTest, LastPopEndsTheLevelAfterTheWholeToyCheck) {
  Generate(TenBubbles());
  Counter<> ended(LevelController::OnEndLevel);
  Counter<float> stress(LevelController::OnValueStress);
  Settle();
  PopAllOnce();
  EXPECT_EQ(stress.count, 10);
  EXPECT_EQ(ended.count, 0);
  // The end is not raised by the tenth pop but a moment later, as the clock runs. StepUntil stops
  // at the first raise or after 0.3 s, so a late end fails the next check.
  engine.StepUntil([&] { return ended.count > 0; }, 0.3);
  EXPECT_EQ(ended.count, 1);
  EXPECT_TRUE(manager->CurrentLevel()->IsEndLevel());
}

TEST_F(LevelFlowTest, PopAfterTheEndEventIsIgnored) {
  Generate(TenBubbles());
  Settle();
  PopAllOnce();
  // Listening can start after the pops because the end event waits for the clock.
  Counter<> ended(LevelController::OnEndLevel);
  engine.StepUntil([&] { return ended.count > 0; }, 1);
  engine.StepFrames(30);  // the bubbles settle on their new side
  Counter<engine::Transform&> pops(PopItItem::OnPopItem);
  // Taken after the ten real pops, so that the comparison below shows only what the ignored one
  // adds.
  const int counted = player->GetCountPop(TypeCountPop::PopIt);
  PopItItem& bubble = *Bubbles().front();
  const glm::vec3 scale = bubble.GetTransform().LocalScale();
  bubble.Pop();
  engine.StepFrames(30);
  EXPECT_EQ(pops.count, 0);
  EXPECT_EQ(player->GetCountPop(TypeCountPop::PopIt), counted);
  // Compared exactly: an ignored pop must not even start an animation of the bubble.
  EXPECT_EQ(bubble.GetTransform().LocalScale(), scale);
}

TEST_F(LevelFlowTest, MergeGroupOfAChainStartsAtTheSnappedPart) {
  LevelController& level = Generate(ChainOfThree());
  Settle();
  std::vector<ContainerPopIt*> abc = Parts();
  // The parts are marked by hand instead of being dragged into their zones, and the merge is
  // called directly, so the order of the group depends on nothing but the part it starts from.
  for (ContainerPopIt* part : abc) part->SetUsePopIt();
  level.OnCompleteMerge(*abc[2], false);
  ASSERT_EQ(level.ListMerge().size(), 3u);
  // The group grows outwards from the part given: abc[2] comes first, then the middle part, and
  // abc[0] is reached through it.
  EXPECT_EQ(level.ListMerge()[0].Get(), abc[2]);
  EXPECT_EQ(level.ListMerge()[1].Get(), abc[1]);
  EXPECT_EQ(level.ListMerge()[2].Get(), abc[0]);
  for (ContainerPopIt* part : abc) EXPECT_EQ(part->GetTransform().Parent(), level.m_completeDummy.Get());
  // the next merge starts from clear marks and re-gathers the group
  level.OnCompleteMerge(*abc[0], true);
  ASSERT_EQ(level.ListMerge().size(), 3u);
  EXPECT_EQ(level.ListMerge()[0].Get(), abc[0]);
  EXPECT_EQ(level.ListMerge()[1].Get(), abc[1]);
}

TEST_F(LevelFlowTest, NextLevelIsWrittenBeforeTheTemplateIsChosen) {
  Generate(TenBubbles());
  EXPECT_EQ(player->Level(), 1);
  LevelController* first = manager->CurrentLevel();
  manager->GenerateNextLevel();
  EXPECT_EQ(player->Level(), 2);
  EXPECT_NE(manager->CurrentLevel(), first);
  // One frame passes before the scene is searched, after which only the new level's controller is
  // found.
  engine.Step();
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<LevelController>().size(), 1u);
}

// The next level's toy is made in the calm after a level starts; the last level of the list has
// none after it, and a level built from a prepared toy is whole.
TEST_F(LevelFlowTest, TheNextLevelsToyIsMadeAheadSoonAfterALevelStarts) {
  std::vector<LevelRecipeTemplate*> toys;
  for (const char* shape : {"circle", "heart"}) {
    LevelRecipe recipe;
    recipe.name = shape;
    recipe.outlineShape = shape;
    recipe.size = 3;
    recipe.toyCenter = {0, 1.2f};
    recipe.tray = {{0, -2.6f}};
    auto toy = std::make_unique<LevelRecipeTemplate>();
    std::string error;
    ASSERT_TRUE(toy->Prepare(recipe, nullptr, error)) << error;
    toys.push_back(engine.Assets().Add(std::string("Levels/") + shape, std::move(toy)));
  }
  catalogue->m_levels = {{nullptr, toys[0], "circle"}, {nullptr, toys[1], "heart"}};
  manager->GenerateLevel();
  // Prepare alone makes no geometry. Generating the level made it for the toy being played, while
  // the next toy still has none.
  EXPECT_TRUE(toys[0]->Blueprint()->HasGeometry());
  EXPECT_FALSE(toys[1]->Blueprint()->HasGeometry());
  engine.StepFrames(2);
  EXPECT_FALSE(toys[1]->Blueprint()->HasGeometry()) << "the level's own first frames come first";
  Settle(0.5);
  EXPECT_TRUE(toys[1]->Blueprint()->HasGeometry());

  manager->GenerateNextLevel();
  ASSERT_NE(manager->CurrentLevel(), nullptr);
  EXPECT_EQ(manager->CurrentLevel()->GetGameObject().Name(), "Level heart");
  EXPECT_EQ(Parts().size(), 1u);
  EXPECT_FALSE(Bubbles().empty());
  Settle(0.5);  // nothing after the last level of the list
  EXPECT_EQ(player->Level(), 2);
}

// The catalogue checks only the outline of each recipe when it loads; a fault that shows when the
// level is worked out still leaves the player a level.
TEST_F(LevelFlowTest, ALevelWhoseRecipeFailsWhenBuiltIsPlayedAsARandomVariant) {
  UseShape(TenBubbles());
  LevelRecipe recipe;
  recipe.name = "greedy";
  recipe.outlineShape = "circle";
  recipe.size = 3;
  recipe.tray = {{0, -2.6f}};
  recipe.crystals = 5000;
  auto toy = std::make_unique<LevelRecipeTemplate>();
  std::string error;
  ASSERT_TRUE(toy->PrepareLater(recipe, nullptr, error)) << error;
  // Only the selected toy is replaced. The pool still holds the sample of ten parts, so counting
  // ten parts below tells that the level came from the pool.
  catalogue->m_levels[0].m_selectLevel = engine.Assets().Add("Levels/Greedy", std::move(toy));
  // Capturing starts after PrepareLater has accepted the recipe, so the error found in the log
  // comes from generating the level.
  engine::LogCapture log;
  manager->GenerateLevel();
  ASSERT_NE(manager->CurrentLevel(), nullptr);
  EXPECT_EQ(Parts().size(), 10u);  // the sample toy of the pool
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level recipe 'greedy': "));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a random variant plays as the level 1"));
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<LevelController>().size(), 1u);
}

TEST_F(LevelFlowTest, CrystalsGoToDistinctBubbles) {
  SampleLevelShape shape = TenBubbles();
  shape.countCrystal = 4;
  LevelController& level = Generate(shape);
  int marked = 0;
  // Counts bubbles, not crystals: two crystals on one bubble would leave the sum at 3.
  for (PopItItem* bubble : Bubbles()) marked += bubble->IsHaveCrystal() ? 1 : 0;
  EXPECT_EQ(marked, 4);
  EXPECT_EQ(level.GetCountMaxCrystal(), 4);
}

TEST_F(LevelFlowTest, BonusWithoutPuzzleRaisesInitPopFirstAndPlacesEveryPart) {
  // The setting allows the puzzle, but the last argument of GenerateBonus turns it down for this
  // level, so the parts are in place without a drag.
  settings.isEnablePuzzleBonus = 1;
  // The event is raised while the level is being generated, so the counter has to listen before
  // that.
  Counter<> initPop(LevelController::OnInitPop);
  LevelController& level = GenerateBonus({.columns = 2, .rows = 1, .bubblesPerSide = 2, .bonus = true}, false, false);
  EXPECT_EQ(initPop.count, 1);
  EXPECT_TRUE(controller->IsEndCollectablePuzzle());
  EXPECT_EQ(level.CurrentStateZone(), level.MaxZones());
  for (ContainerPopIt* part : Parts()) {
    EXPECT_TRUE(part->IsUse());
    EXPECT_EQ(part->GetTransform().Parent(), level.m_completeDummy.Get());
  }
}

// Panels that animate for a while, and what the level flow told the progression side.
struct ProgressSpy : ILevelProgress {
  bool animating = true;
  int newLevels = 0;
  void NowSingleLevelReward() override { ++newLevels; }
  bool IsPanelAnimating() const override { return animating; }
};

TEST_F(LevelFlowTest, NewLevelInterstitialWaitsForThePanelsToStopAnimating) {
  ProgressSpy spy;
  // Set before Generate, which reports the new level to it during the call.
  manager->m_levelProgress = &spy;
  AdsSettings ads;  // an SDK that would show one at once, without its start-of-session pause
  ads.interstitialSessionDelaySeconds = 0;
  ads.interstitialLevelsCompletedFirst = 0;
  TesseraSdk::Runtime().Ads() = SimulatedAds(ads);
  engine::LogCapture log;
  Generate(TenBubbles());
  EXPECT_EQ(spy.newLevels, 1);
  engine.StepUntil([] { return false; }, 0.5);
  // Half a second with animating panels brings no ad, though the settings above removed the delays
  // that could also have held it back.
  EXPECT_FALSE(log.Contains("ad_interstitial_new_level"));
  spy.animating = false;
  // Once the panels are still, the ad has to follow within 0.15 s without a new level or any other
  // call.
  engine.StepUntil([] { return false; }, 0.15);
  EXPECT_TRUE(log.Contains("ad_interstitial_new_level"));
}

class BonusTest : public LevelFlowTest {
 protected:
  // Eight bubbles on two parts, the toy turned twice in the stress value.
  LevelBonusController& Start() {
    settings.countRotateSimple = 2;
    LevelController& level = GenerateBonus({.columns = 2, .rows = 1, .bubblesPerSide = 2, .bonus = true}, false, false);
    return *level.BonusController();
  }
  void PopSide(int pops) {
    // The index is not checked, so pops must not exceed the number of bubbles, eight in these
    // tests.
    for (int i = 0; i < pops; ++i) Bubbles()[static_cast<size_t>(i)]->Pop();
  }
  // A turn is still running after 0.9 s, as a test below checks, so this waits a little longer
  // than one turn.
  void WaitTurn() { engine.StepUntil([] { return false; }, 1.1); }
};

TEST_F(BonusTest, StressCountsDownOverEveryCountedTurn) {
  LevelBonusController& bonus = Start();
  Bubbles()[0]->Pop();
  // Two counted turns give three sides to pop, 3 * 8 = 24 pops in all. One pop leaves 23 of them
  // and the whole first side leaves 16.
  EXPECT_FLOAT_EQ(bonus.ValueStress(), 23.0f / 24.0f);
  for (size_t i = 1; i < 8; ++i) Bubbles()[i]->Pop();
  EXPECT_FLOAT_EQ(bonus.ValueStress(), 16.0f / 24.0f);
  // The turn is counted as soon as the side is cleared, without waiting for the toy to finish
  // turning.
  EXPECT_EQ(bonus.CountRotateDone(), 1);
  EXPECT_EQ(bonus.NumberRotate(), 1);
}

TEST_F(BonusTest, TurnsEndExactlyTurnedOverAndReArmTheBubbles) {
  LevelBonusController& bonus = Start();
  Counter<> started(LevelBonusController::OnStartUpdatePopIt), rearmed(LevelBonusController::OnUpdatePopIt);
  engine::Transform& turning = *bonus.m_rotateObject;
  PopSide(8);
  EXPECT_FLOAT_EQ(bonus.ValueStress(), 16.0f / 24.0f);
  // The start is raised by the eighth pop itself; the re-arming event comes only when the turn has
  // ended.
  EXPECT_EQ(started.count, 1);
  engine.StepUntil([] { return false; }, 0.9);
  EXPECT_EQ(rearmed.count, 0);  // still turning: nothing can be popped yet
  EXPECT_TRUE(Bubbles().front()->IsUse());
  engine.StepUntil([&] { return rearmed.count > 0; }, 0.3);
  EXPECT_FALSE(Bubbles().front()->IsUse());
  EXPECT_NEAR(turning.LocalEulerAngles().y, 0, 1e-3);
  PopSide(8);
  WaitTurn();
  const glm::vec3 second = turning.LocalEulerAngles();
  // 180 and -180 degrees are the same pose, so only the size of the angle is compared.
  EXPECT_NEAR(std::abs(second.y), 180, 1e-3);
  PopSide(8);
  EXPECT_FLOAT_EQ(bonus.ValueStress(), 0);
  WaitTurn();
  PopSide(3);
  // Three of the eight bubbles are popped, which leaves 8 - 3 = 5, still measured against the full
  // 24.
  EXPECT_FLOAT_EQ(bonus.ValueStress(), 5.0f / 24.0f);  // turns no longer counted: what is left of the side
  // Three full sides and the three pops after them: 3 * 8 + 3 = 27.
  EXPECT_EQ(player->GetCountPop(TypeCountPop::Simple), 27);
  EXPECT_EQ(player->GetCountPop(TypeCountPop::PopIt), 0);  // bonus pops are counted by the bonus only
}

}  // namespace
