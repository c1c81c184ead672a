#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bot/UiTapper.h"
#include "engine/core/AppFacts.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTypes.h"
#include "screens/ScreensTypes.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUIInstaller.h"
#include "ui_framework/GameUiManager.h"

namespace {

// The shipped panels, tapped by the bot through the engine's own pointer input.
class UiTapperTest : public ::testing::Test {
 protected:
  UiTapperTest() {
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->width = 540;
    facts->height = 960;
    facts->safeArea = {0, 0, 540, 960};
    engine.SetAppFacts(std::move(facts));
    engine::ui::RegisterUiTypes();
    RegisterScreensTypes();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameUIInstaller installer;
    engine.Service<engine::di::Container>().Install(installer);
    ui = engine.Service<engine::di::Container>().Resolve<GameUiManager>();
    for (const std::string& name : GameScenes::cachedSceneNames)
      engine.Scenes().RegisterFile(name, (engine.Assets().Root() / "Panels" / (name + ".json")).string());
    tapper = engine::GameObject::Create("Bot")->AddComponent<UiTapper>();
  }
  bool Shown(const std::string& name) {
    const bool shown = engine.StepUntil([&] { return ui->IsOpened(name) && !ui->IsInAnimation(); }, 3);
    engine.Step();
    return shown;
  }
  void TapAndSettle(const std::string& path) {
    tapper->Tap(path);
    engine.StepUntil([&] { return tapper->IsIdle(); }, 1);
    engine.StepFrames(30);
  }

  engine::Engine engine;
  GameUiManager* ui = nullptr;
  UiTapper* tapper = nullptr;
};

TEST_F(UiTapperTest, TheGearOpensTheSettingsAndTheirCloseButtonClosesThem) {
  ui->ShowUiPanel(GameScenes::GamePanel, true);
  ASSERT_TRUE(Shown(GameScenes::GamePanel));
  TapAndSettle("GamePanel/Dummy/Top/Settings");
  ASSERT_TRUE(ui->IsOpened(GameScenes::SettingsPanel));
  TapAndSettle("SettingsPanel/Dummy/Content/Card/Close");
  EXPECT_FALSE(ui->IsOpened(GameScenes::SettingsPanel));
  EXPECT_TRUE(ui->IsOpened(GameScenes::GamePanel));
  EXPECT_EQ(tapper->TapsDone(), 2);
}

TEST_F(UiTapperTest, AButtonUnderAnotherPanelOrNotInteractableDoesNotReact) {
  ui->ShowUiPanel(GameScenes::GamePanel, true);
  ASSERT_TRUE(Shown(GameScenes::GamePanel));
  ui->ShowUiPanel(GameScenes::NetworkErrorPanel, false);
  ASSERT_TRUE(Shown(GameScenes::NetworkErrorPanel));
  TapAndSettle("GamePanel/Dummy/Top/Settings");  // the error panel's shade covers it
  EXPECT_FALSE(ui->IsOpened(GameScenes::SettingsPanel));
  engine::GameObject* close = UiTapper::FindInLoadedScenes("NetworkErrorPanel/Dummy/Content/Card/Close");
  ASSERT_NE(close, nullptr);
  close->GetComponent<engine::ui::Button>()->SetInteractable(false);
  TapAndSettle("NetworkErrorPanel/Dummy/Content/Card/Close");
  EXPECT_TRUE(ui->IsOpened(GameScenes::NetworkErrorPanel));
  EXPECT_EQ(tapper->TapsDone(), 2);
}

TEST_F(UiTapperTest, APathThatNamesNothingIsSaidAndSkipped) {
  engine::LogCapture log;
  TapAndSettle("Nowhere/Button");
  EXPECT_EQ(tapper->TapsMissed(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "nothing to tap at 'Nowhere/Button'"));
}

}  // namespace
