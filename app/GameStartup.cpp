/*
 * Prepares a run in three static steps that hold no state of their own: naming the types that data
 * files can refer to, filling the container with services, and telling the scene manager where
 * each scene's file lies. Types and services have to be in place before a scene that uses them is
 * loaded, since registering a scene here only records its name and path. The last step also hooks
 * the scene manager's loaded event, which is how control comes back to the caller once the game
 * scene is in.
 */
#include "app/GameStartup.h"

#include <memory>
#include <string>

#include "app/CollectInstaller.h"
#include "app/EffectInstaller.h"
#include "app/StoreScreenshotSizes.h"
#include "app/StoreScreenshotTool.h"
#include "content/ContentTypes.h"
#include "core/CoreTypes.h"
#include "core/RewardConfig.h"
#include "effects/EffectsTypes.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "feedback/FeedbackTypes.h"
#include "gameplay/AnimatedTutorialStage.h"
#include "gameplay/FPS.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayInstaller.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelRecipeTypes.h"
#include "gameplay/PlayFieldCamera.h"
#include "gameplay/PlayerController.h"
#include "gameplay/TableView.h"
#include "gameplay/TutorialController.h"
#include "screens/ScreensTypes.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUIInstaller.h"
#include "ui_framework/UiInstaller.h"

namespace app {

// Whole modules register their own types first, then the remaining ones are added one by one. Each
// string is the key that stands for the type in data, so changing one breaks the files that use
// it, even though the code still compiles.
void GameStartup::RegisterGameTypes() {
  Vantorel::Core::RegisterCoreTypes();
  Vantorel::Core::RewardConfig::RegisterAssetTypes();
  RegisterContentTypes();
  RegisterFeedbackTypes();
  RegisterEffectsTypes();
  RegisterLevelRecipeTypes();
  RegisterScreensTypes();
  // the game scene's own components
  engine::TypeRegistry::RegisterComponent<GameManager>("GameManager");
  engine::TypeRegistry::RegisterComponent<LevelManager>("LevelManager");
  engine::TypeRegistry::RegisterComponent<PlayerController>("PlayerController");
  engine::TypeRegistry::RegisterComponent<TableView>("TableView");
  engine::TypeRegistry::RegisterComponent<PlayFieldCamera>("PlayFieldCamera");
  engine::TypeRegistry::RegisterComponent<FPS>("FPS");
  engine::TypeRegistry::RegisterComponent<StoreScreenshotTool>("StoreScreenshotTool");
  // Registered as an asset, not a component, because StoreScreenshotTool loads it by path through
  // Resources instead of finding it on an object.
  engine::TypeRegistry::RegisterAsset<StoreScreenshotSizes>("StoreScreenshotSizes");
  engine::TypeRegistry::RegisterComponent<Tutorial::TutorialController>("TutorialController");
  engine::TypeRegistry::RegisterComponent<Tutorial::FirstTutorialStage>("FirstTutorialStage");
  engine::TypeRegistry::RegisterComponent<Tutorial::SecondTutorialStage>("SecondTutorialStage");
}

void GameStartup::InstallServices(engine::Engine& engine) {
  Vantorel::Core::Ui::UiInstaller ui;
  GameUIInstaller gameUi;
  CollectInstaller collect;
  EffectInstaller effects;
  GameplayInstaller gameplay;
  // The five installers are locals that end with this function, so a binding made by one of them
  // must not refer back to the installer itself.
  engine.Service<engine::di::Container>().Install(ui, gameUi, collect, effects, gameplay);
}

// SceneFile("Panels", "X") gives Panels/X.json under the asset root. The root comes from the
// current engine, not from an argument, so an engine must be current, and RegisterScenes relies on
// it being the same one it was given.
std::string GameStartup::SceneFile(const std::string& folder, const std::string& name) {
  return (engine::Engine::Current().Assets().Root() / folder / (name + ".json")).string();
}

void GameStartup::RegisterScenes(engine::Engine& engine, std::function<void()> onGameLoaded) {
  engine::SceneManager& scenes = engine.Scenes();
  // a scene is read and built within one frame, so a panel asked for shows in the next frame
  scenes.SetAsyncFrames(1);
  scenes.RegisterFile(kLoadingScene, SceneFile("Scenes", kLoadingScene));
  scenes.RegisterFile(kGameScene, SceneFile("Scenes", kGameScene));
  // each panel is a scene of the panel's own name, loaded beside the game scene when shown
  for (const std::string& panel : GameScenes::cachedSceneNames) scenes.RegisterFile(panel, SceneFile("Panels", panel));
  // the subscription lives as long as the scene manager: the game scene may be loaded again later
  auto loaded = std::make_shared<std::function<void()>>(std::move(onGameLoaded));
  // Panels are scenes too and raise this same event, so the name test keeps the callback from
  // running each time one opens. The lambda holds a shared pointer, so its copies all call one
  // function object and share its state. That function must not be empty, as calling an empty
  // std::function throws.
  scenes.SceneLoaded().Subscribe([loaded](engine::Scene& scene, engine::LoadSceneMode) {
    if (scene.Name() == kGameScene) (*loaded)();
  });
}

}  // namespace app
