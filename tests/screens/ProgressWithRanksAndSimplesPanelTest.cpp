/*
 * Checks the road of milestones that the panel builds from the hall-of-fame steps: which steps
 * appear, which are reached at a given player level, and what a click on a bonus card hands to the
 * panel manager. Settings and player level are set before Open, and the spawned objects are
 * inspected afterwards. The isBonusSpawned flag is static and outlives each panel, so the fixture
 * clears it both before and after every test.
 */
#include "tests/screens/ContentPanelFixture.h"

#include <any>

#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "screens/BonusPanelData.h"
#include "screens/ProgressWithRanksAndSimplesPanel.h"

namespace {

class ProgressWithRanksAndSimplesPanelTest : public ContentPanelFixture {
 protected:
  ProgressWithRanksAndSimplesPanelTest() : ContentPanelFixture(GameScenes::ProgressWithRanksAndSimplesPanel) {
    settings.isEnableHallFame = 1;
    ProgressWithRanksAndSimplesPanel::isBonusSpawned = false;
  }
  ~ProgressWithRanksAndSimplesPanelTest() override { ProgressWithRanksAndSimplesPanel::isBonusSpawned = false; }
  ProgressWithRanksAndSimplesPanel* Open() { return ContentPanelFixture::Open<ProgressWithRanksAndSimplesPanel>(); }
  // The pointers lead to the data's own items, so a change made through them before Open is what
  // the panel sees.
  std::vector<LevelRewardItem*> Steps() { return data->LevelRewardData()->GetAllHallFameDataReward(); }
  // Writing the preference is not enough on its own: Init runs again so that the reward data is
  // set up for the new level. Call it before Open.
  void SetPlayerLevel(int level) {
    engine::PlayerPrefs::SetInt(PlayerData::CONST_PLAYER_LEVEL, level);
    data->LevelRewardData()->Init();
  }
  // The milestone of the i-th hall-of-fame step (the start flag comes first).
  AchievementItem& Milestone(ProgressWithRanksAndSimplesPanel& panel, std::size_t step) {
    return *panel.spawnedObjects.at(step + 1).Get();
  }
  // The pointer form of any_cast gives null when nothing, or something of another type, was handed
  // over. The result points into the manager's data and is not a copy.
  const BonusPanelData* HandedOver() { return std::any_cast<BonusPanelData>(&ui->Data()); }
};

TEST_F(ProgressWithRanksAndSimplesPanelTest, EveryStepUpToTheLastRankWithItsCardAndItsBadgeOnlyWhereItHasARank) {
  std::vector<LevelRewardItem*> steps = Steps();
  ASSERT_GE(steps.size(), 4u);
  // a simple beyond the last rank is left off the road
  steps.back()->m_hallFameReward->m_rankReward.m_iconRank.clear();
  std::size_t lastRank = 0;
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (steps[i]->m_hallFameReward->RankReward()) lastRank = i;
  // Confirms that clearing the icon took away the last step's rank, so at least one step really
  // lies beyond the last rank.
  ASSERT_LT(lastRank, steps.size() - 1);
  ProgressWithRanksAndSimplesPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // Steps 0 to lastRank are lastRank + 1 milestones, and the start flag adds one: with lastRank =
  // 4 there are 6 objects.
  ASSERT_EQ(panel->spawnedObjects.size(), lastRank + 2);

  AchievementItem* start = panel->spawnedObjects[0].Get();
  EXPECT_TRUE(start->flagImage->ActiveSelf());
  EXPECT_FALSE(start->needLevel->GetGameObject().ActiveSelf()) << "the start shows no level";
  EXPECT_FALSE(start->bonus->GetGameObject().ActiveSelf());
  for (std::size_t i = 0; i <= lastRank; ++i) {
    AchievementItem& milestone = Milestone(*panel, i);
    EXPECT_EQ(milestone.needLevel->GetText(), std::to_string(steps[i]->NeedLevel())) << i;
    EXPECT_EQ(milestone.rank->GetGameObject().ActiveSelf(), steps[i]->m_hallFameReward->RankReward() != nullptr) << i;
    EXPECT_EQ(milestone.bonus->levelBonusItemInfo, steps[i]->m_hallFameReward->m_levelBonusItem) << i;
  }
}

TEST_F(ProgressWithRanksAndSimplesPanelTest, ReachedFromTheLevelAfterAStepAndLockedCardsTakeNoTaps) {
  const std::vector<LevelRewardItem*> steps = Steps();
  // One level past step 1 reaches it and leaves step 2 locked. If step 1 needs level 5, the player
  // stands at 6.
  SetPlayerLevel(steps[1]->NeedLevel() + 1);
  ProgressWithRanksAndSimplesPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  AchievementItem& reached = Milestone(*panel, 1);
  AchievementItem& locked = Milestone(*panel, 2);
  EXPECT_TRUE(reached.IsReached());
  EXPECT_TRUE(reached.bonus->playButton->ActiveSelf());
  EXPECT_FALSE(locked.IsReached());
  EXPECT_TRUE(locked.bonus->isLocked);
  EXPECT_FALSE(locked.bonus->playButton->ActiveSelf());
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(locked.bonus->bonusImage->GetGameObject()).OffsetMin().y, 20);

  // The handler is called directly, since the play button is hidden; the refusal has to come from
  // the card itself.
  locked.bonus->OnBonusClick();
  engine.StepFrames(30);
  EXPECT_FALSE(ui->Data().has_value());
  EXPECT_TRUE(ui->IsOpened(kPanel));
}

TEST_F(ProgressWithRanksAndSimplesPanelTest, AReachedCardHandsItsBonusLevelOverOnceAndCloses) {
  const std::vector<LevelRewardItem*> steps = Steps();
  // The level lies past step 2, so both cards clicked below are reached and the second click
  // cannot be turned down for being locked.
  SetPlayerLevel(steps[2]->NeedLevel() + 1);
  ProgressWithRanksAndSimplesPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> closed;
  ui->OnPanelClose.Subscribe([&](const std::string& name) { closed.push_back(name); });
  Milestone(*panel, 1).bonus->OnBonusClick();
  Milestone(*panel, 0).bonus->OnBonusClick();  // a second card while closing
  const BonusPanelData* handed = HandedOver();
  ASSERT_NE(handed, nullptr);
  EXPECT_TRUE(handed->isReplay && handed->isOpened && !handed->isRank);
  // The data still belongs to step 1, so the later click on step 0 did not overwrite it.
  EXPECT_EQ(handed->levelBonusItemInfo, steps[1]->m_hallFameReward->m_levelBonusItem);
  EXPECT_EQ(handed->levelHallFameItem, nullptr);
  EXPECT_TRUE(ProgressWithRanksAndSimplesPanel::isBonusSpawned);
  EXPECT_TRUE(engine.StepUntil([&] { return !closed.empty(); }, 3));
  EXPECT_EQ(closed, std::vector<std::string>{kPanel});
}

TEST_F(ProgressWithRanksAndSimplesPanelTest, ClosingNormallyAfterAReplayClearsTheFlagOnce) {
  // Set by hand to the state that a replayed bonus level leaves behind.
  ProgressWithRanksAndSimplesPanel::isBonusSpawned = true;
  ProgressWithRanksAndSimplesPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  TapPath(kPanel + "/Dummy/Content/Card/Close");
  // Checked right after the tap, before waiting for the panel to close.
  EXPECT_FALSE(ProgressWithRanksAndSimplesPanel::isBonusSpawned);
  EXPECT_TRUE(engine.StepUntil([&] { return !ui->IsOpened(kPanel); }, 3));
}

// With the hall of fame off the road has no milestone: the card says so instead of standing empty.
class RoadEmptyNoteTest : public ProgressWithRanksAndSimplesPanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoadEmptyNoteTest, SaysSoOnlyWhenTheRoadHasNoMilestone) {
  const bool hallFame = GetParam();
  settings.isEnableHallFame = hallFame ? 1 : 0;
  ProgressWithRanksAndSimplesPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->emptyNote.Get(), nullptr);
  // The start flag alone does not count as a milestone, hence more than one object.
  EXPECT_EQ(panel->spawnedObjects.size() > 1, hallFame);
  EXPECT_EQ(panel->emptyNote->ActiveInHierarchy(), !hallFame);
}

// The generator names the cases On and Off in place of their index.
INSTANTIATE_TEST_SUITE_P(HallOfFame, RoadEmptyNoteTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

}  // namespace
