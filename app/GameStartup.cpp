#include "app/GameStartup.h"

#include <memory>
#include <string>

#include "content/ContentTypes.h"
#include "core/CoreTypes.h"
#include "core/RewardConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "feedback/FeedbackTypes.h"
#include "gameplay/LevelRecipeTypes.h"
#include "screens/LoadingManager.h"

namespace app {

using engine::GameObject;
using engine::ui::RectTransform;

void GameStartup::RegisterGameTypes() {
  Vantorel::Core::RegisterCoreTypes();
  Vantorel::Core::RewardConfig::RegisterAssetTypes();
  RegisterContentTypes();
  RegisterFeedbackTypes();
  RegisterLevelRecipeTypes();
}

void GameStartup::RegisterScenes(engine::Engine& engine, std::function<void()> buildGame,
                                 std::function<void()> onGameLoaded) {
  engine::SceneManager& scenes = engine.Scenes();
  scenes.Register(kLoadingScene, [](engine::Scene&) { BuildLoadingScene(); });
  scenes.Register(kGameScene, [buildGame = std::move(buildGame)](engine::Scene&) { buildGame(); });
  // the subscription lives as long as the scene manager: the game scene may be loaded again later
  auto loaded = std::make_shared<std::function<void()>>(std::move(onGameLoaded));
  scenes.SceneLoaded().Subscribe([loaded](engine::Scene& scene, engine::LoadSceneMode) {
    if (scene.Name() == kGameScene) (*loaded)();
  });
}

void GameStartup::BuildLoadingScene() {
  GameObject* root = GameObject::Create("Loading");
  root->AddComponent<engine::ui::Canvas>();
  root->AddComponent<engine::ui::GraphicRaycaster>();
  GameObject* bar = RectTransform::CreateStretched("LoadingBar", *root, {0.15f, 0.1f}, {0.85f, 0.12f});
  bar->AddComponent<engine::ui::Image>()->SetColor({1, 1, 1, 0.35f});
  GameObject* fill = RectTransform::CreateStretched("Fill", *bar, {0, 0}, {0, 1});
  fill->AddComponent<engine::ui::Image>()->SetColor({1, 0.45f, 0.7f, 1});
  auto* slider = bar->AddComponent<engine::ui::Slider>();
  slider->SetFillRect(&RectTransform::Of(*fill));
  root->AddComponent<LoadingManager>()->LoadingBar = slider;
}

}  // namespace app
