/*
 * Checks the road that shows ranks alone: the look of the start and the milestones, which of them
 * count as reached, and how far the bar is filled. The expected values come from the same reward
 * data that the panel reads, and the player level is stored and Init repeated before the panel
 * opens.
 */
#include "tests/screens/ContentPanelFixture.h"

#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "screens/ProgressWithRanksPanel.h"

namespace {

class ProgressWithRanksPanelTest : public ContentPanelFixture {
 protected:
  ProgressWithRanksPanelTest() : ContentPanelFixture(GameScenes::ProgressWithRanksPanel) {
    settings.isEnableHallFame = 1;
  }
  ProgressWithRanksPanel* Open() { return ContentPanelFixture::Open<ProgressWithRanksPanel>(); }
  // Gives the needed levels of the steps that carry a rank, in road order; entry i belongs to
  // spawnedObjects[i + 1], because the start flag comes first.
  std::vector<int> RankLevels() {
    std::vector<int> levels;
    for (LevelRewardItem* item : data->LevelRewardData()->GetAllHallFameDataReward())
      if (item->m_hallFameReward && item->m_hallFameReward->RankReward()) levels.push_back(item->NeedLevel());
    return levels;
  }
};

TEST_F(ProgressWithRanksPanelTest, TheStartShowsOnlyTheFlagAndBadgesAlternateSides) {
  ProgressWithRanksPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->spawnedObjects.size(), RankLevels().size() + 1);
  UI::RankItem* start = panel->spawnedObjects[0].Get();
  EXPECT_TRUE(start->flagImage->ActiveSelf());
  EXPECT_FALSE(start->needLevel->GetGameObject().ActiveSelf());
  EXPECT_EQ(start->Rank(), nullptr);
  for (std::size_t i = 1; i < panel->spawnedObjects.size(); ++i) {
    UI::RankItem* milestone = panel->spawnedObjects[i].Get();
    // The side follows the object's place among its siblings: odd uses the left badge, even the
    // right.
    const bool odd = milestone->GetGameObject().GetTransform().GetSiblingIndex() % 2 == 1;
    EXPECT_EQ(milestone->Rank(), odd ? milestone->rankLeft.Get() : milestone->rankRight.Get()) << i;
    EXPECT_FALSE(milestone->flagImage->ActiveSelf());
  }
}

TEST_F(ProgressWithRanksPanelTest, AMilestoneIsReachedFromTheLevelAfterIt) {
  // The second rank, which stands at index 2 on the road, so the counter must read 2.
  const int need = RankLevels().at(1);
  engine::PlayerPrefs::SetInt(PlayerData::CONST_PLAYER_LEVEL, need + 1);
  data->LevelRewardData()->Init();
  ProgressWithRanksPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->spawnedObjects[2]->IsReached()) << "level L sees L - 1 reached";
  EXPECT_FALSE(panel->spawnedObjects[3]->IsReached());
  EXPECT_EQ(panel->counter->GetText(), "2/" + std::to_string(RankLevels().size()));
}

TEST_F(ProgressWithRanksPanelTest, WithEveryRankReachedTheBarEndsAtTheLastMilestone) {
  engine::PlayerPrefs::SetInt(PlayerData::CONST_PLAYER_LEVEL, RankLevels().back() + 1);
  data->LevelRewardData()->Init();
  ProgressWithRanksPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const float n = static_cast<float>(RankLevels().size());
  // The start and n milestones make n + 1 cells with n gaps between them. With n = 4, cells of 100
  // and gaps of 50 this is 500 + 200 = 700.
  EXPECT_FLOAT_EQ(panel->FilledHeight(), panel->cellSize * (n + 1) + panel->otherItemsDist * n);
  EXPECT_FLOAT_EQ(panel->progressImage->SizeDelta().y, panel->FilledHeight());
}

}  // namespace
