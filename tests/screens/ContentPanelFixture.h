/*
 * Sets up an engine with the shipped content and one panel's scene, and gives tests the means to
 * open that panel and tap on it. The constructor works in a fixed order: services and type
 * registrations, then settings, then the data assets, and last the event system and panel manager.
 * Open steps frames until the panel has settled, and Tap feeds the shared pointer sample that the
 * event system reads during a step. Tests change settings and data before Open, so that the panel
 * is built from them.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/screens/PanelHarness.h"
#include "content/BaseSkinItem.h"
#include "content/ContentTypes.h"
#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/PlayerData.h"
#include "content/PopItSkinData.h"
#include "content/TableSkinData.h"
#include "content/UiDataConfig.h"
#include "engine/core/AppFacts.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "feedback/FeedbackTypes.h"
#include "screens/ScreensTypes.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUIInstaller.h"
#include "ui_framework/GameUiManager.h"


// Registered for the asset type "LevelRecipe". Load reads no fields, so such assets can be loaded
// while their contents are ignored.
class RecipeStandIn : public engine::ObjectTemplate {
 public:
  void Load(const engine::FieldReader&, engine::ObjectReadContext&) override {}
};

// A shipped panel over the shipped content, an in-memory store and settings set by the test.
class ContentPanelFixture : public ::testing::Test {
 protected:
  // The one name serves as the scene's name, the panel manager's key and the path of the root
  // object.
  explicit ContentPanelFixture(std::string panel) : kPanel(std::move(panel)) {
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    engine.SetAppFacts(std::move(facts));
    // The in-memory store keeps one test's saved values from reaching the next.
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
    // Types have to be registered before LoadAll below, which creates assets by their type names.
    engine::ui::RegisterUiTypes();
    RegisterContentTypes();
    RegisterFeedbackTypes();
    engine::TypeRegistry::RegisterAsset<RecipeStandIn>("LevelRecipe");
    RegisterScreensTypes();
    settings.levelRewardVersion = 2;  // a currency version: crystals move
    settings.levelGenerateType = 2;
    GameSettings::SetSource([this]() -> const TesseraGameConfig& { return settings; });
    engine::Resources::LoadAll<engine::DataAsset>("Data Manager");
    data = Game::DataManager::Instance();
    data->PopItSkinData()->Init();
    data->TableSkinData()->Init();
    // The event system keeps reading this same sample, so writing to the member is all Tap needs
    // to do.
    events = screens_test::AddEventSystem(pointer);
    ui = screens_test::InstallPanelManager(engine);
    screens_test::RegisterPanelScene(engine, kPanel);
  }
  ~ContentPanelFixture() override { GameSettings::SetSource(nullptr); }

  template <class Panel>
  Panel* Open() {
    ui->ShowUiPanel(kPanel, false);
    // Waits at most 3 seconds, for the panel to be open and its animation to be over.
    EXPECT_TRUE(engine.StepUntil([&] { return ui->IsOpened(kPanel) && !ui->IsInAnimation(); }, 3));
    engine.StepFrames(40);  // past the touch guard
    engine::Scene* scene = engine.Scenes().GetSceneByName(kPanel);
    // Null when the scene is absent, so callers assert on the result before they use it.
    return scene ? scene->Find(kPanel)->GetComponent<Panel>() : nullptr;
  }
  void Tap(engine::GameObject& object) {
    const glm::vec2 at = engine::ui::RectTransform::Of(object).WorldRect().Center();
    // Press and release happen at the same point but in separate frames, so the event system sees
    // each change on its own.
    pointer = {at, true, true, false, false};
    engine.Step();
    pointer = {at, false, false, true, false};
    engine.Step();
  }
  // The scene and the path must both exist; neither is checked here.
  void TapPath(const std::string& path) { Tap(*engine.Scenes().GetSceneByName(kPanel)->Find(path)); }
  const std::string kPanel;
  engine::Engine engine;
  TesseraGameConfig settings;
  Game::DataManager* data = nullptr;
  engine::ui::EventSystem* events = nullptr;
  engine::ui::PointerSample pointer;
  GameUiManager* ui = nullptr;
};

