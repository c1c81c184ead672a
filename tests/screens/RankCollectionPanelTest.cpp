/*
 * Checks the paged collection of ranks: reached ranks get one kind of page and later ones a locked
 * kind, the counter tells how many are reached, and the panel opens at the highlighted page. The
 * player level is set before Open, as the pages are inspected right after it.
 */
#include "tests/screens/ContentPanelFixture.h"

#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "screens/RankCollectionItemLocked.h"
#include "screens/RankCollectionItemSimple.h"
#include "screens/RankCollectionPanel.h"

namespace {

class RankCollectionPanelTest : public ContentPanelFixture {
 protected:
  RankCollectionPanelTest() : ContentPanelFixture(GameScenes::RankCollectionPanel) { settings.isEnableHallFame = 1; }
  RankCollectionPanel* Open() { return ContentPanelFixture::Open<RankCollectionPanel>(); }
  std::vector<LevelRewardItem*> Ranks() {
    std::vector<LevelRewardItem*> ranks;
    for (LevelRewardItem* item : data->LevelRewardData()->GetAllHallFameDataReward())
      if (item->m_hallFameReward && item->m_hallFameReward->RankReward()) ranks.push_back(item);
    return ranks;
  }
};

TEST_F(RankCollectionPanelTest, ReachedPagesFirstThenLockedOnesWithTheirLevelAndTheArrowsPage) {
  const std::vector<LevelRewardItem*> ranks = Ranks();
  ASSERT_GE(ranks.size(), 3u);
  // One level past the second rank leaves pages 0 and 1 reached and page 2 the first locked one.
  engine::PlayerPrefs::SetInt(PlayerData::CONST_PLAYER_LEVEL, ranks[1]->NeedLevel() + 1);
  data->LevelRewardData()->Init();
  RankCollectionPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->rankCollectionItems.size(), ranks.size());
  EXPECT_NE(dynamic_cast<RankCollectionItemSimple*>(panel->rankCollectionItems[1].Get()), nullptr);
  // The cast gives null for a page of another kind, so it also proves that this page is a locked
  // one.
  auto* locked = dynamic_cast<RankCollectionItemLocked*>(panel->rankCollectionItems[2].Get());
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->rankNameText->GetText(), "Level " + std::to_string(ranks[2]->NeedLevel()));
  EXPECT_EQ(panel->rankCounter->GetText(), "2/" + std::to_string(ranks.size()));

  const int start = panel->scrollSnap->CurrentPage();
  EXPECT_TRUE(panel->rankCollectionItems[static_cast<size_t>(start)]->IsHighlighted) << "the current rank is shown first";
  engine.StepFrames(30);
  TapPath("RankCollectionPanel/Dummy/Content/Card/Next");
  engine.StepFrames(60);
  EXPECT_EQ(panel->scrollSnap->CurrentPage(), start + 1);
  // Pages count from 0 but the label from 1: starting at page 1, the arrow leads to page 2,
  // labelled 3.
  EXPECT_EQ(panel->pageCounter->GetText(), std::to_string(start + 2));
}

}  // namespace
