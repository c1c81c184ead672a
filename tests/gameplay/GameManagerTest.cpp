/*
 * Adds a GameManager to a scene object and checks what its creation leaves behind: the two
 * singletons, the frame rate, multi-touch switched off and game data initialised according to the
 * settings. The fixture registers the types and lets GameSettings read its own settings member, so
 * a test changes a setting before it adds the component. A second test follows LockTouch and
 * UnlockTouch through the static touch event.
 */
#include <gtest/gtest.h>

#include "content/ContentTypes.h"
#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/LevelHallFameData.h"
#include "content/LevelRewardData.h"
#include "content/PopItSkinData.h"
#include "content/TableSkinData.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsService.h"
#include "feedback/FeedbackTypes.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelRecipeTypes.h"

namespace {

class GameManagerTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  TesseraGameConfig settings;
  void SetUp() override {
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
    RegisterContentTypes();
    RegisterFeedbackTypes();
    RegisterLevelRecipeTypes();
    settings.levelRewardVersion = 2;
    settings.levelGenerateType = 2;
    GameSettings::SetSource([this]() -> const TesseraGameConfig& { return settings; });
  }
  // The source set in SetUp captures this fixture, so it is cleared before the settings it refers
  // to are gone.
  void TearDown() override { GameSettings::SetSource(nullptr); }
};

TEST_F(GameManagerTest, CreationPreparesTheGameDataInOrder) {
  for (int hallFame : {0, 1}) {
    SCOPED_TRACE(hallFame);
    settings.isEnableHallFame = hallFame;
    // Switched on anew in each round, so that finding it off below is the manager's doing.
    engine::Input::SetMultiTouchEnabled(true);
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), manager);
    Game::DataManager* data = Game::DataManager::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(data->m_levelRewardDataWithRankSystemCurrency_v_1_0_3->InitCount(), hallFame);
    EXPECT_EQ(data->m_levelRewardDataWithCurrency_with_v_1_0_3->InitCount(), 1);
    EXPECT_EQ(data->LevelHallFameData()->InitCount(), hallFame);
    // Each skin table is initialised once as a rule and once more with the hall of fame: 1 + 0 =
    // 1, then 1 + 1 = 2.
    EXPECT_EQ(data->PopItSkinData()->InitCount(), 1 + hallFame);
    EXPECT_EQ(data->TableSkinData()->InitCount(), 1 + hallFame);
  }
}

TEST_F(GameManagerTest, TheTouchLockIsAnEventAndHarmlessWithoutListeners) {
  auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->LockTouch();  // nobody listens yet
  std::vector<bool> heard;
  engine::Subscription<bool> listening(GameManager::OnSuccessTouch, [&](bool locked) { heard.push_back(locked); });
  manager->LockTouch();
  manager->UnlockTouch();
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
