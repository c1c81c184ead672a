/*
 * Checks the album of won simples: which schedule steps become cells, how the cells fill rows of
 * three, and what is handed to the game when one is replayed or saved through an ad. The tests
 * change the live schedule, the player's level and the settings first and then call Open, which
 * builds the cells from them. The panel keeps its replay flag and scroll position in static fields
 * that outlive it, so the fixture clears them around each test.
 */
#include "tests/screens/ContentPanelFixture.h"

#include <any>
#include <ostream>

#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "screens/BonusPanelData.h"
#include "screens/SimpleCollectionItem.h"
#include "screens/SimpleCollectionItemAds.h"
#include "screens/SimpleCollectionItemLocked.h"
#include "screens/SimpleCollectionPanel.h"

namespace {

class SimpleCollectionPanelTest : public ContentPanelFixture {
 protected:
  SimpleCollectionPanelTest() : ContentPanelFixture(GameScenes::SimpleCollectionPanel) {
    // Without the hall of fame the album has no cells at all, so it is on by default here.
    settings.isEnableHallFame = 1;
    Reset();
  }
  // Cleared at both ends: the constructor guards against what ran before, this against leaving a
  // replay behind for tests of other fixtures.
  ~SimpleCollectionPanelTest() override { Reset(); }
  static void Reset() {
    SimpleCollectionPanel::isBonusSpawned = false;
    SimpleCollectionPanel::contentPosition = {0, 0};
  }
  // The qualified name is needed, as this Open hides the base class's template of the same name.
  SimpleCollectionPanel* Open() { return ContentPanelFixture::Open<SimpleCollectionPanel>(); }
  // These point into the live schedule, so a change made through them is what the next opened
  // album shows.
  std::vector<LevelRewardItem*> Steps() { return data->LevelRewardData()->GetAllHallFameDataReward(); }
  // The album ends at the step of this index: it gets a rank, the steps after it lose theirs.
  void EndAlbumAt(std::size_t last) {
    const std::vector<LevelRewardItem*> steps = Steps();
    // A step counts as having a rank when its icon name is not empty, so the first step's icon is
    // borrowed as a valid one. With last = 6, step 6 gets it and the steps from 7 on are cleared,
    // which leaves an album of 7 cells. Ranks before the last are left alone, as they do not
    // shorten the album.
    const std::string icon = steps.front()->m_hallFameReward->m_rankReward.m_iconRank;
    steps.at(last)->m_hallFameReward->m_rankReward.m_iconRank = icon;
    for (std::size_t i = last + 1; i < steps.size(); ++i) steps[i]->m_hallFameReward->m_rankReward.m_iconRank.clear();
  }
  // The first step saved, the second reached and shown but not saved, the rest ahead.
  void SavedShownAndAhead() {
    const std::vector<LevelRewardItem*> steps = Steps();
    // One level past the second step's need puts the first two steps behind the player: if that
    // step needs level 8, 9 is stored.
    engine::PlayerPrefs::SetInt(PlayerData::CONST_PLAYER_LEVEL, steps[1]->NeedLevel() + 1);
    data->LevelRewardData()->Init();
    steps[0]->m_hallFameReward->Save();
    // Shown without Save is the state that gets an ad cell.
    steps[1]->m_hallFameReward->Shown();
  }
  // Counts the placeholders of a row: children that carry no CollectionItem, whichever kind of
  // cell the others are.
  int EmptyCells(engine::GameObject& row) {
    int empty = 0;
    for (int i = 0; i < row.GetTransform().ChildCount(); ++i)
      empty += row.GetTransform().GetChild(i)->GetGameObject().GetComponent<CollectionItem>() ? 0 : 1;
    return empty;
  }
  // Null when nothing was handed over or when the data is of another type.
  const BonusPanelData* HandedOver() { return std::any_cast<BonusPanelData>(&ui->Data()); }
};

struct RowsCase {
  std::string name;
  std::size_t lastStep;  // the album ends at this step: lastStep + 1 cells
  std::size_t rows;
  // The places left over in the last row: 7 cells need 3 rows, which have 9 places, so 2 stay
  // empty.
  int emptyInLastRow;
};
void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class AlbumRowsTest : public SimpleCollectionPanelTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(AlbumRowsTest, SavedThenUnsavedThenAheadInRowsOfThreeUpToTheLastRank) {
  const RowsCase& c = GetParam();
  EndAlbumAt(c.lastStep);
  SavedShownAndAhead();
  SimpleCollectionPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // The expected rows of the cases are worked out for three cells a row, so a changed layout fails
  // here first.
  ASSERT_EQ(panel->itemAmount, 3);
  ASSERT_EQ(panel->Cells().size(), c.lastStep + 1) << "only the steps up to the last rank are listed";
  // The saved step and the merely shown one both count as opened, hence the 2.
  EXPECT_EQ(panel->openedSimplesText->GetText(), "2/" + std::to_string(c.lastStep + 1));
  EXPECT_NE(dynamic_cast<SimpleCollectionItem*>(panel->Cells()[0].Get()), nullptr);
  EXPECT_NE(dynamic_cast<SimpleCollectionItemAds*>(panel->Cells()[1].Get()), nullptr);
  auto* locked = dynamic_cast<SimpleCollectionItemLocked*>(panel->Cells()[2].Get());
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->lvlText->GetText(), "LEVEL " + std::to_string(Steps()[2]->NeedLevel()));

  ASSERT_EQ(panel->Rows().size(), c.rows);
  // The full rows come first. Writing i + 1 < rows instead of i < rows - 1 keeps the unsigned
  // count from wrapping at zero.
  for (std::size_t i = 0; i + 1 < c.rows; ++i) EXPECT_EQ(EmptyCells(*panel->Rows()[i].Get()), 0) << "row " << i;
  engine::GameObject& last = *panel->Rows().back().Get();
  // Even a row with a single cell has three children: placeholders keep its cells in their
  // columns.
  EXPECT_EQ(last.GetTransform().ChildCount(), 3);
  EXPECT_EQ(EmptyCells(last), c.emptyInLastRow);
}

// The sizes 7, 6 and 8 leave remainders of 1, 0 and 2 when divided by three, so each way a last
// row can be filled is covered.
INSTANTIATE_TEST_SUITE_P(Cells, AlbumRowsTest,
                         ::testing::Values(RowsCase{"SevenCellsLeaveTwoPlaceholders", 6, 3, 2},
                                           RowsCase{"SixCellsFillTwoRows", 5, 2, 0},
                                           RowsCase{"EightCellsLeaveOnePlaceholder", 7, 3, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SimpleCollectionPanelTest, ASavedSimpleIsReplayedOnceAndTheAlbumOpensAgainWhereItWas) {
  SavedShownAndAhead();
  SimpleCollectionPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const glm::vec2 scrolled{0, 60};
  panel->content->SetAnchoredPosition(scrolled);
  TapPath(kPanel + "/Dummy/Content/Card/Viewport/Album/AlbumRow/AlbumCell");
  // Called directly, not tapped. The first choice has to stand, which the check for the first
  // step's bonus level below proves.
  panel->Cells()[1]->OnAdsClick();  // another cell while the album closes
  const BonusPanelData* handed = HandedOver();
  ASSERT_NE(handed, nullptr);
  EXPECT_TRUE(handed->isReplay && handed->isOpened && !handed->isRank);
  EXPECT_EQ(handed->levelBonusItemInfo, Steps()[0]->m_hallFameReward->m_levelBonusItem);
  EXPECT_TRUE(SimpleCollectionPanel::isBonusSpawned);
  EXPECT_EQ(SimpleCollectionPanel::contentPosition, scrolled);
  // Waiting for the unload makes sure that the next Open builds a new album, whose scroll can come
  // only from the static field. The old panel pointer must not be used after this.
  ASSERT_TRUE(engine.StepUntil([&] { return !engine.Scenes().GetSceneByName(kPanel); }, 3)) << "the album is unloaded";

  // Empties the handed-over data, as if the replay had been played, so the check at the end would
  // notice a new handover.
  ui->SetData({});
  panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->content->AnchoredPosition(), scrolled) << "the album opens where the replay left it";
  // Closing without choosing a cell ends the replay: flag and scroll position both go back to
  // their defaults.
  TapPath(kPanel + "/Dummy/Content/Card/Close");
  EXPECT_FALSE(SimpleCollectionPanel::isBonusSpawned) << "the normal level is back";
  EXPECT_EQ(SimpleCollectionPanel::contentPosition, glm::vec2(0, 0));
  EXPECT_FALSE(ui->Data().has_value());
}

TEST_F(SimpleCollectionPanelTest, AWatchedAdSavesTheSimpleAndPlaysIt) {
  SavedShownAndAhead();
  SimpleCollectionPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  auto* unsaved = dynamic_cast<SimpleCollectionItemAds*>(panel->Cells()[1].Get());
  ASSERT_NE(unsaved, nullptr);
  EXPECT_TRUE(unsaved->adsButton->ActiveSelf());
  LevelHallFameItem* simple = Steps()[1]->m_hallFameReward;
  ASSERT_FALSE(simple->IsSave());
  // Called directly in place of a watched ad, so neither the network check nor the ad takes part
  // in this test.
  unsaved->AdReward();
  EXPECT_TRUE(simple->IsSave());
  EXPECT_FALSE(unsaved->adsButton->ActiveSelf());
  const BonusPanelData* handed = HandedOver();
  ASSERT_NE(handed, nullptr);
  EXPECT_EQ(handed->levelBonusItemInfo, simple->m_levelBonusItem);
  EXPECT_EQ(SimpleCollectionPanel::contentPosition, glm::vec2(0, 0)) << "an ad's replay does not remember the scroll";
}

// With the hall of fame off there is no simple to win: the card says so instead of standing empty.
class AlbumEmptyNoteTest : public SimpleCollectionPanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AlbumEmptyNoteTest, SaysSoOnlyWhenThereIsNothingToCollect) {
  const bool hallFame = GetParam();
  // Replaces the value from the fixture's constructor, and must do so before Open builds the
  // album.
  settings.isEnableHallFame = hallFame ? 1 : 0;
  SimpleCollectionPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->emptyNote.Get(), nullptr);
  EXPECT_EQ(panel->Cells().empty(), !hallFame);
  // The note is the exact opposite of the cells: visible when there are none, hidden as soon as
  // there are some.
  EXPECT_EQ(panel->emptyNote->ActiveInHierarchy(), !hallFame);
}

INSTANTIATE_TEST_SUITE_P(HallOfFame, AlbumEmptyNoteTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

}  // namespace
