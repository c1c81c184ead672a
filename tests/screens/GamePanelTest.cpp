#include <gtest/gtest.h>

#include "../gameplay/LevelFixture.h"
#include "content/UiDataConfig.h"
#include "engine/core/Log.h"
#include "screens/BonusPanelData.h"
#include "screens/GamePanel.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUiManager.h"

namespace {

// The game panel over a miniature game scene: no reward schedule, so every level goes straight on.
class GamePanelTest : public LevelFixture {
 protected:
  GameUiManager ui;
  UiDataConfig* config = nullptr;
  GamePanel* panel = nullptr;
  engine::GameObject* nextButton = nullptr;

  void SetUp() override {
    LevelFixture::SetUp();
    config = engine.Assets().Add("Data/UiDataConfig", std::make_unique<UiDataConfig>());
    config->afterEndLevelTime = 1.0f;
    config->levelToShowRateUs = 0;
    Game::DataManager::Instance()->m_uiDataConfig = config;
    UseShape(TenBubbles());
    panel = engine::GameObject::Create("GamePanel")->AddComponent<GamePanel>();
    nextButton = engine::GameObject::Create("Next");
    nextButton->SetActive(false);
    panel->m_useNextBonusLevelButton = nextButton;
    panel->uiManager = &ui;
  }
  static SampleLevelShape TenBubbles() { return {.columns = 5, .rows = 2, .bubblesPerSide = 1}; }
  void Start() {
    manager->GenerateCurrentLevel();
    panel->Init();
    Settle();
  }
  void Wait(double seconds) { engine.StepUntil([] { return false; }, seconds); }
  void PopAllOnce() {
    for (PopItItem* bubble : Bubbles()) bubble->Pop();
  }
};

TEST_F(GamePanelTest, MovesOnOnceTheEndOfLevelTimeHasPassedAndIgnoresASecondEnd) {
  Start();
  LevelController* first = manager->CurrentLevel();
  engine::LogCapture log;
  first->EndLevel();
  first->EndLevel();  // a second end during the chain changes nothing
  EXPECT_TRUE(log.Contains("ignored"));
  Wait(0.9);
  EXPECT_EQ(manager->CurrentLevel(), first);
  Wait(0.3);
  EXPECT_NE(manager->CurrentLevel(), first);
  EXPECT_EQ(player->Level(), 2);
  EXPECT_FALSE(panel->IsInFlow());
}

TEST_F(GamePanelTest, TheRateUsPromptComesOnlyAtItsLevelAndTheNextLevelOnlyAfterItCloses) {
  config->levelToShowRateUs = 2;
  Start();
  manager->CurrentLevel()->EndLevel();
  Wait(1.2);
  ASSERT_EQ(player->Level(), 2);  // level 1 is not the prompt's level
  LevelController* second = manager->CurrentLevel();
  second->EndLevel();
  Wait(3);
  EXPECT_EQ(ui.CurrentPanel(), GameScenes::RateUsPanel);
  EXPECT_EQ(manager->CurrentLevel(), second);
  ui.HidePanel(GameScenes::SettingsPanel);  // another panel's close is not the prompt's
  Wait(0.1);
  EXPECT_EQ(manager->CurrentLevel(), second);
  ui.HidePanel(GameScenes::RateUsPanel);
  Wait(0.1);
  EXPECT_NE(manager->CurrentLevel(), second);
  EXPECT_EQ(player->Level(), 3);
}

// Endless pop-its: the level ends when its stress runs out, at once or through the next button.
struct EndlessCase {
  const char* name;
  int stressType;
  bool endsAtOnce;
};
void PrintTo(const EndlessCase& c, std::ostream* os) { *os << c.name; }

class EndlessTest : public GamePanelTest, public ::testing::WithParamInterface<EndlessCase> {};

TEST_P(EndlessTest, EndsWhenTheStressRunsOut) {
  const EndlessCase& c = GetParam();
  settings.isPopItEndless = 1;
  settings.countUpdatePopIt = 1;
  settings.stressType = c.stressType;
  Start();
  Counter<> ended(LevelController::OnEndLevel), byButton(GamePanel::EndGameOnButtonClick);
  PopAllOnce();
  Wait(1.5);
  EXPECT_EQ(ended.count, 0);
  PopAllOnce();
  EXPECT_EQ(ended.count, c.endsAtOnce ? 1 : 0);
  EXPECT_EQ(nextButton->ActiveSelf(), !c.endsAtOnce);
  if (!c.endsAtOnce) {
    Wait(5);
    EXPECT_EQ(ended.count, 0);  // only the press ends it
    panel->UserClickNextLevel();
    EXPECT_EQ(ended.count, 1);
    EXPECT_FALSE(nextButton->ActiveSelf());
  }
  EXPECT_EQ(byButton.count, 1);
}

INSTANTIATE_TEST_SUITE_P(StressTypes, EndlessTest,
                         ::testing::Values(EndlessCase{"BonusWithoutButton", 2, true},
                                           EndlessCase{"BonusWithButton", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A replayed simple ends back where the player was: by its finish button, by being popped to its own
// end, or both at once, it never counts as the player's next level and the next level's end is heard.
struct ReplayEndCase {
  const char* name;
  bool finishButton;
  bool ownEnd;
};
void PrintTo(const ReplayEndCase& c, std::ostream* os) { *os << c.name; }

class ReplayEndTest : public GamePanelTest, public ::testing::WithParamInterface<ReplayEndCase> {
 protected:
  LevelBonusItemInfo simple;
};

TEST_P(ReplayEndTest, LeavesThePlayersLevelWhereItWas) {
  const ReplayEndCase& c = GetParam();
  Start();
  ASSERT_EQ(player->Level(), 1);
  GenerateBonus(TenBubbles(), false, false);
  ui.SetData(BonusPanelData{.isReplay = true, .isOpened = true, .levelBonusItemInfo = &simple});
  panel->Init();
  Settle();
  Counter<> bonusEnded(GamePanel::OnEndBonusLevel);
  if (c.finishButton) panel->UserClickFinishButton();
  if (c.ownEnd) manager->CurrentLevel()->EndLevel();
  Wait(3);
  EXPECT_EQ(player->Level(), 1);
  EXPECT_EQ(bonusEnded.count, 1);
  EXPECT_FALSE(ui.Data().has_value());
  EXPECT_FALSE(panel->IsInFlow());

  manager->GenerateCurrentLevel();  // what closing the collection does
  panel->Init();
  Settle();
  manager->CurrentLevel()->EndLevel();
  Wait(1.5);
  EXPECT_EQ(player->Level(), 2);
}

INSTANTIATE_TEST_SUITE_P(Ends, ReplayEndTest,
                         ::testing::Values(ReplayEndCase{"FinishButton", true, false},
                                           ReplayEndCase{"PoppedToItsEnd", false, true},
                                           ReplayEndCase{"FinishThenItsOwnEnd", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
