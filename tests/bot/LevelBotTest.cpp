/*
 * Lets LevelBot play real levels on a stepped engine and checks its summary against what the
 * player and the level manager then report. SetUp loads the catalogue, generates the current level
 * and initialises a GamePanel; StartBot then adds the bot, and StepUntil drives everything until
 * IsDone or a time limit. The tests cover normal levels, a bonus level and a level that cannot
 * end.
 */
#include <gtest/gtest.h>

#include "../gameplay/LevelFixture.h"
#include "bot/LevelBot.h"
#include "screens/GamePanel.h"
#include "ui_framework/GameUiManager.h"

namespace {

class LevelBotTest : public LevelFixture {
 protected:
  GameUiManager ui;
  GamePanel* panel = nullptr;
  LevelBot* bot = nullptr;

  void SetUp() override {
    LevelFixture::SetUp();
    settings.stressType = 2;
    manager->SetLevelData(SampleLevel::AddCatalogue(engine.Assets()));
    panel = engine::GameObject::Create("GamePanel")->AddComponent<GamePanel>();
    panel->uiManager = &ui;
    manager->GenerateCurrentLevel();
    panel->Init();
  }
  LevelBot& StartBot(int levels) {
    bot = engine::GameObject::Create("Bot")->AddComponent<LevelBot>();
    bot->m_levels = levels;
    // Quitting is switched off because the tests go on using the engine and read the summary after
    // the bot is done.
    bot->m_quitWhenDone = false;
    return *bot;
  }
};

TEST_F(LevelBotTest, PlaysLevelsThroughThePointerUntilTheGameHasMovedOn) {
  LevelBot& played = StartBot(3);
  bool flewBack = false;
  ASSERT_TRUE(engine.StepUntil(
      [&] {
        // The flag latches: the return sequence is active only for part of the run, so asking once
        // at the end could miss it.
        flewBack = flewBack || controller->ReturnSequence().IsActive();
        return played.IsDone();
      },
      600));
  EXPECT_FALSE(played.Failed());
  EXPECT_EQ(played.GetSummary().levelsPlayed, 3);
  // The player starts at level 1, and three finished levels lead to 4.
  EXPECT_EQ(player->Level(), 4);
  ASSERT_NE(manager->CurrentLevel(), nullptr);
  EXPECT_EQ(manager->CurrentLevel()->CurrentStateZone(), 0);
  EXPECT_TRUE(flewBack);
  EXPECT_GT(player->GetCountPop(TypeCountPop::PopIt), 0);
  EXPECT_NE(played.SummaryJson().find("\"levelsPlayed\": 3"), std::string::npos);
}

TEST_F(LevelBotTest, PlaysABonusSimpleOverEveryCountedTurnThenTheCurrentLevel) {
  settings.countRotateSimple = 1;
  settings.isEnablePuzzleBonus = 1;
  LevelBonusItemInfo* bonus = SampleLevel::AddBonus(engine.Assets());
  manager->GenerateBonusLevel(*bonus, true, true);
  ui.SetData(BonusPanelData{false, false, true, bonus, nullptr});
  panel->Init();
  ASSERT_TRUE(manager->CurrentLevel()->IsBonusLevel());
  LevelBot& played = StartBot(1);
  ASSERT_TRUE(engine.StepUntil([&] { return played.IsDone(); }, 300));
  EXPECT_FALSE(played.Failed());
  EXPECT_EQ(played.GetSummary().bonusLevelsPlayed, 1);
  EXPECT_EQ(player->GetCountPop(TypeCountPop::Simple), 2 * 18);  // both counted sides of the simple
  EXPECT_EQ(player->Level(), 3);  // the end of the bonus level moved the player on, then one level
  ASSERT_NE(manager->CurrentLevel(), nullptr);
  EXPECT_FALSE(manager->CurrentLevel()->IsBonusLevel());
}

TEST_F(LevelBotTest, GivesUpALevelThatCannotEnd) {
  GameManager::OnSuccessTouch.Raise(true);  // nothing the bot does reaches the level
  LevelBot& stuck = StartBot(1);
  // Well under the 60 given to StepUntil, so the bot's own limit ends the level before the test's
  // wait runs out.
  stuck.m_maxSecondsPerLevel = 20;
  ASSERT_TRUE(engine.StepUntil([&] { return stuck.IsDone(); }, 60));
  EXPECT_TRUE(stuck.Failed());
  EXPECT_EQ(stuck.GetSummary().levelsPlayed, 0);
  EXPECT_EQ(stuck.GetSummary().levelsFailed, 1);
  // The event belongs to the class and not to this test's objects, so the block is lifted again
  // before the test ends.
  GameManager::OnSuccessTouch.Raise(false);
}

}  // namespace
