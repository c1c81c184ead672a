#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../content/ProgressionFixture.h"
#include "screens/GamePanel.h"
#include "screens/GamePanelVersions.h"

namespace {

// The game panel's optional buttons and badges over progression data of the test: the panel is
// not shown, only its button choice and its badge checks run.
class GamePanelVersionsTest : public ProgressionFixture {
 protected:
  using Field = GamePanelVersions::Object GamePanelVersions::*;
  struct Slot {
    const char* name;
    Field button, badge;
  };
  static constexpr Slot kSlots[] = {
      {"progressWithRanksAndSimplesLeft", &GamePanelVersions::progressWithRanksAndSimplesLeft, &GamePanelVersions::progressWithRanksAndSimplesNewLeft},
      {"progressWithRanksAndSimplesRight", &GamePanelVersions::progressWithRanksAndSimplesRight, &GamePanelVersions::progressWithRanksAndSimplesNewRight},
      {"progressWithRanksLeft", &GamePanelVersions::progressWithRanksLeft, &GamePanelVersions::progressWithRanksNewLeft},
      {"simpleCollectionRight", &GamePanelVersions::simpleCollectionRight, &GamePanelVersions::simpleCollectionNewRight},
      {"simpleCollectionLeft", &GamePanelVersions::simpleCollectionLeft, &GamePanelVersions::simpleCollectionNewLeft},
      {"shopLeft", &GamePanelVersions::shopLeft, &GamePanelVersions::shopNewLeft}};
  std::map<std::string, engine::GameObject*> objects;
  GamePanel* panel = nullptr;
  GamePanelVersions* versions = nullptr;

  void SetUp() override {
    ProgressionFixture::SetUp();
    GamePanel::ForgetSnapshots();
    settings.isButtonProgressRankSimpleRight = 1;
    settings.isButtonShopLeft = 1;
    settings.isButtonSimpleCollectionRight = 1;
  }
  void TearDown() override {
    GamePanel::ForgetSnapshots();
    ProgressionFixture::TearDown();
  }
  // The panel as its scene loads, with the remote settings as they stand now.
  void Make() {
    engine::GameObject* root = engine::GameObject::Create("GamePanel");
    root->SetActive(false);
    panel = root->AddComponent<GamePanel>();
    versions = root->AddComponent<GamePanelVersions>();
    for (const Slot& slot : kSlots) {
      // the badge of "shopLeft" is "shopNewLeft"
      std::string badge(slot.name);
      badge.insert(badge.find_first_of("LR", badge.size() - 5), "New");
      objects[slot.name] = engine::GameObject::Create(slot.name);
      objects[badge] = engine::GameObject::Create(badge, &objects[slot.name]->GetTransform());
      versions->*slot.button = objects[slot.name];
      versions->*slot.badge = objects[badge];
    }
    panel->gamePanelVersions = versions;
    root->SetActive(true);
  }
  bool Shown(const std::string& name) { return objects[name]->ActiveSelf(); }
  // The badges as the panel's next Init leaves them.
  std::map<std::string, bool> Badges() {
    panel->InitNewRewards();
    return {{"shop", Shown("shopNewLeft")},
            {"collection", Shown("simpleCollectionNewRight")},
            {"progress", Shown("progressWithRanksAndSimplesNewRight")},
            {"rank", Shown("progressWithRanksNewLeft")}};
  }
  static std::map<std::string, bool> Lit(std::initializer_list<std::string> names) {
    std::map<std::string, bool> lit{{"shop", false}, {"collection", false}, {"progress", false}, {"rank", false}};
    for (const std::string& name : names) lit[name] = true;
    return lit;
  }
};

struct ChoiceCase {
  const char* name;
  bool cleanScreen, rankSimplesLeft, rankSimplesRight, rankLeft, collectionRight, shopLeft;
  std::vector<std::string> shown;
  const char* drivenRankSimples;  // the button whose badge is kept up to date, or ""
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class GamePanelVersionsChoiceTest : public GamePanelVersionsTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(GamePanelVersionsChoiceTest, TheSettingsChooseTheButtons) {
  const ChoiceCase& c = GetParam();
  settings.isCleanScreenMode = c.cleanScreen;
  settings.isButtonProgressRankSimpleLeft = c.rankSimplesLeft;
  settings.isButtonProgressRankSimpleRight = c.rankSimplesRight;
  settings.isButtonProgressRankLeft = c.rankLeft;
  settings.isButtonSimpleCollectionRight = c.collectionRight;
  settings.isButtonShopLeft = c.shopLeft;
  Make();
  for (const Slot& slot : kSlots)
    EXPECT_EQ(Shown(slot.name), std::find(c.shown.begin(), c.shown.end(), slot.name) != c.shown.end()) << slot.name;
  const std::string driven = c.drivenRankSimples;
  EXPECT_EQ(versions->ProgressWithRanksAndSimples(), driven.empty() ? nullptr : objects[driven]);
  // the others are chosen whether shown or not, except in clean-screen mode
  EXPECT_EQ(versions->RankProgressButton(), c.cleanScreen ? nullptr : objects["progressWithRanksLeft"]);
  EXPECT_EQ(versions->NewShopButton(), c.cleanScreen ? nullptr : objects["shopNewLeft"]);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, GamePanelVersionsChoiceTest,
    ::testing::Values(
        ChoiceCase{"Shipped", false, false, true, false, true, true,
                   {"progressWithRanksAndSimplesRight", "simpleCollectionRight", "shopLeft"}, "progressWithRanksAndSimplesRight"},
        ChoiceCase{"BothRankAndSimplesTheRightOneDriven", false, true, true, true, false, false,
                   {"progressWithRanksAndSimplesLeft", "progressWithRanksAndSimplesRight", "progressWithRanksLeft"},
                   "progressWithRanksAndSimplesRight"},
        ChoiceCase{"OnlyTheLeftRankAndSimples", false, true, false, false, false, false,
                   {"progressWithRanksAndSimplesLeft"}, "progressWithRanksAndSimplesLeft"},
        ChoiceCase{"CleanScreenShowsNothing", true, true, true, true, true, true, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePanelVersionsTest, NothingIsNewRightAfterStartUpThenANewOpenRewardLightsItsBadgesOnce) {
  AddHallFame(2, Simple("A"));
  AddHallFame(5, Simple("B"));
  Add(TypeReward::HallFame, 40)->m_hallFameReward = Simple("Tail");
  PopIt(1)->Try();  // a skin already tried at start is no news either
  AtLevel(3);
  Make();
  EXPECT_EQ(Badges(), Lit({}));
  EXPECT_EQ(Badges(), Lit({}));

  AtLevel(6);  // the simple of level 5 opens
  EXPECT_EQ(Badges(), Lit({"collection", "progress"}));
  EXPECT_EQ(Badges(), Lit({}));  // the new level's snapshot has caught up
}

TEST_F(GamePanelVersionsTest, ANewTriedSkinStaysLitUntilTheCustomizeScreenIsVisited) {
  AtLevel(3);
  Make();
  EXPECT_EQ(Badges(), Lit({}));
  Table(1)->Try();
  EXPECT_EQ(Badges(), Lit({"shop"}));
  EXPECT_EQ(Badges(), Lit({"shop"}));  // the same level: nothing retook the snapshot
  GamePanel::SaveCustomizeSkins();     // what the shop button does as its screen opens
  EXPECT_EQ(Badges(), Lit({}));
}

TEST_F(GamePanelVersionsTest, TheRankBadgeLightsOncePerInstallation) {
  settings.isButtonProgressRankLeft = 1;
  for (int level : {2, 5, 9, 12}) AddHallFame(level, Simple("R" + std::to_string(level), true));
  AtLevel(3);
  Make();
  EXPECT_EQ(Badges()["rank"], false);
  AtLevel(6);
  EXPECT_EQ(Badges()["rank"], true);
  AtLevel(10);  // another rank opens, but the badge has had its turn
  EXPECT_EQ(Badges()["rank"], false);
  GamePanel::ForgetSnapshots();  // a new run of the game remembers it too
  AtLevel(13);
  EXPECT_EQ(Badges()["rank"], false);
}

TEST_F(GamePanelVersionsTest, InCleanScreenModeTheChecksStillTakeTheirSnapshots) {
  settings.isCleanScreenMode = 1;
  AtLevel(3);
  Make();
  panel->InitNewRewards();
  PopIt(1)->Try();
  EXPECT_TRUE(GamePanel::IsNewSkinsAvailable());  // compared with the snapshot the clean screen took
  for (const Slot& slot : kSlots) EXPECT_FALSE(Shown(slot.name)) << slot.name;
}

}  // namespace
