/*
 * Taps and swipes real panels and a hand-built list through UiTapper, and checks what the user
 * interface did in response. The constructor prepares a headless 540x960 engine, registers the UI
 * and screen types, installs the UI services and registers the panel scenes, then adds the tapper.
 * A gesture is only requested by the call; it is carried out while the engine is stepped, so each
 * test steps until the tapper is idle before it looks at the result.
 */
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
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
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
    // The safe area equals the whole 540x960 screen, so no notch or border shifts the panels.
    facts->safeArea = {0, 0, 540, 960};
    engine.SetAppFacts(std::move(facts));
    engine::ui::RegisterUiTypes();
    RegisterScreensTypes();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameUIInstaller installer;
    // The installer has to run before Resolve, because it supplies the bindings from which the
    // container provides GameUiManager.
    engine.Service<engine::di::Container>().Install(installer);
    ui = engine.Service<engine::di::Container>().Resolve<GameUiManager>();
    // Each cached scene name is tied to Panels/<name>.json under the asset root, which lets the
    // tests show panels by scene name alone.
    for (const std::string& name : GameScenes::cachedSceneNames)
      engine.Scenes().RegisterFile(name, (engine.Assets().Root() / "Panels" / (name + ".json")).string());
    tapper = engine::GameObject::Create("Bot")->AddComponent<UiTapper>();
  }
  // Waits up to 3 seconds for the panel to be open and its animation finished, since a panel can
  // count as opened while still moving. The result is that of the wait; the one extra step
  // afterwards does not change it.
  bool Shown(const std::string& name) {
    const bool shown = engine.StepUntil([&] { return ui->IsOpened(name) && !ui->IsInAnimation(); }, 3);
    engine.Step();
    return shown;
  }
  // Waits for the tapper to go idle, then gives the interface 30 more frames to react. The outcome
  // of the wait is not returned, so callers must check the effect of the tap themselves.
  void TapAndSettle(const std::string& path) {
    tapper->Tap(path);
    engine.StepUntil([&] { return tapper->IsIdle(); }, 1);
    engine.StepFrames(30);
  }

  engine::Engine engine;
  // Both pointers are borrowed: the constructor fills them in and the test never deletes them.
  GameUiManager* ui = nullptr;
  UiTapper* tapper = nullptr;
};

TEST_F(UiTapperTest, TheGearFansOutItsButtonsWhoseMenuOpensTheSettingsAndTheirCloseButtonClosesThem) {
  ui->ShowUiPanel(GameScenes::GamePanel, true);
  ASSERT_TRUE(Shown(GameScenes::GamePanel));
  TapAndSettle("GamePanel/Dummy/Top/Settings");
  // The first tap on the gear only reveals its buttons; the settings open with the second tap, on
  // the Menu button below it in the hierarchy.
  EXPECT_FALSE(ui->IsOpened(GameScenes::SettingsPanel));
  TapAndSettle("GamePanel/Dummy/Top/Settings/Menu");
  ASSERT_TRUE(ui->IsOpened(GameScenes::SettingsPanel));
  TapAndSettle("SettingsPanel/Dummy/Content/Card/Close");
  EXPECT_FALSE(ui->IsOpened(GameScenes::SettingsPanel));
  EXPECT_TRUE(ui->IsOpened(GameScenes::GamePanel));
  EXPECT_EQ(tapper->TapsDone(), 3);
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
  // With the button switched off, the same path that would close the panel must leave it open.
  close->GetComponent<engine::ui::Button>()->SetInteractable(false);
  TapAndSettle("NetworkErrorPanel/Dummy/Content/Card/Close");
  EXPECT_TRUE(ui->IsOpened(GameScenes::NetworkErrorPanel));
  // Both taps count as done although neither had an effect: the counter tells of taps carried out,
  // not of buttons that reacted.
  EXPECT_EQ(tapper->TapsDone(), 2);
}

TEST_F(UiTapperTest, APathThatNamesNothingIsSaidAndSkipped) {
  // The capture must exist before the tap, or the warning would be logged unseen.
  engine::LogCapture log;
  TapAndSettle("Nowhere/Button");
  EXPECT_EQ(tapper->TapsMissed(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "nothing to tap at 'Nowhere/Button'"));
}

// A list of cells of one name in a scroll view: a swipe pages it, and a cell is tapped as an object.
TEST_F(UiTapperTest, ASwipePagesAListAndACellWithoutAPathOfItsOwnIsTapped) {
  engine::GameObject* root = engine::GameObject::Create("List");
  root->AddComponent<engine::ui::Canvas>();
  root->AddComponent<engine::ui::GraphicRaycaster>();
  engine::GameObject* view = engine::GameObject::Create("Viewport", &root->GetTransform());
  engine::ui::RectTransform& viewRect = engine::ui::RectTransform::Of(*view);
  viewRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  viewRect.SetSizeDelta({400, 400});
  view->AddComponent<engine::ui::Image>();
  view->AddComponent<engine::ui::RectMask>();
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  scroll->SetHorizontal(false);
  // Without inertia the content moves by the drag alone and does not glide on after release.
  scroll->SetInertia(false);
  engine::GameObject* content = engine::GameObject::Create("Content", &view->GetTransform());
  engine::ui::RectTransform& contentRect = engine::ui::RectTransform::Of(*content);
  contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
  contentRect.SetPivot({0.5f, 1});
  // Content 1200 high in a view 400 high leaves 800 to scroll. Anchored and pivoted at the top, it
  // has a y of 0 at rest that grows as the content moves up.
  contentRect.SetSizeDelta({400, 1200});
  scroll->SetContent(&contentRect);
  int clicks[2] = {0, 0};
  engine::GameObject* cells[2];
  for (int i = 0; i < 2; ++i) {
    cells[i] = engine::GameObject::Create("Cell", &content->GetTransform());
    engine::ui::RectTransform& cell = engine::ui::RectTransform::Of(*cells[i]);
    cell.SetAnchors({0.5f, 1}, {0.5f, 1});
    cell.SetSizeDelta({300, 150});
    // The cells sit at -100 and -300 below the top edge, so a scroll can push the first out of
    // view while the second stays visible.
    cell.SetAnchoredPosition({0, -100.0f - 200.0f * static_cast<float>(i)});
    cells[i]->AddComponent<engine::ui::Image>();
    cells[i]->AddComponent<engine::ui::Button>()->OnClick().Subscribe([&clicks, i] { ++clicks[i]; });
  }
  engine.StepFrames(2);

  tapper->Swipe("List/Viewport", {0, 100});  // the finger goes up: the lower rows come into view
  engine.StepUntil([&] { return tapper->IsIdle(); }, 1);
  EXPECT_GT(contentRect.AnchoredPosition().y, 150) << "the content followed the finger up";
  EXPECT_EQ(clicks[0] + clicks[1], 0) << "a swipe is no tap";

  TapAndSettle("List/Viewport/Content/Cell");  // the first of that name: scrolled out of view
  // Both cells share one path, which leads to the first of them, so the second can only be reached
  // by passing the object itself.
  tapper->Tap(*cells[1]);
  engine.StepUntil([&] { return tapper->IsIdle(); }, 1);
  EXPECT_EQ(clicks[0], 0);
  EXPECT_EQ(clicks[1], 1);
}

}  // namespace
