#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/GameRunner.h"
#include "app/GameStartup.h"
#include "core/InitHelper.h"
#include "engine/core/AppFacts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Camera.h"
#include "engine/prefs/PrefsService.h"
#include "gameplay/JellyAnimation.h"
#include "gameplay/LevelAnimation.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayField.h"
#include "publisher/TesseraSdk.h"
#include "ui_framework/HudBand.h"

namespace app::test {

// The game from its scene files on a screen of the given size and safe area, run up to the first
// level with the heads-up display over it.
class SceneAtSize {
 public:
  engine::Engine engine;
  LevelManager* manager = nullptr;

  SceneAtSize(const std::string& name, int width, int height, const engine::Rect& safeArea)
      : data_(std::filesystem::temp_directory_path() / ("pop-scene-" + name + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(data_);
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->dataPath = data_.string();
    facts->width = width;
    facts->height = height;
    facts->safeArea = safeArea;
    engine.SetAppFacts(std::move(facts));
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
  }
  ~SceneAtSize() {
    JellyAnimation::Seq().Kill();
    LevelAnimation::Seq().Kill();
    std::filesystem::remove_all(data_);
  }

  // False when the level or the heads-up display did not come.
  bool Start() {
    GameRunner::RegisterEngineTypes();
    GameStartup::RegisterGameTypes();
    if (!TesseraSdk::Start(PublisherOptions{}).ok) return false;
    Vantorel::Core::InitHelper::Init();
    GameStartup::InstallServices(engine);
    GameStartup::RegisterScenes(engine, [this] {
      manager = engine::GameObject::FindObjectOfType<LevelManager>();
      manager->GenerateCurrentLevel();
    });
    engine.Scenes().LoadScene(GameStartup::kLoadingScene);
    if (!engine.StepUntil([this] { return manager && manager->CurrentLevel(); }, 10)) return false;
    if (!engine.StepUntil([] { return Vantorel::Core::Ui::HudBand::All().size() >= 2; }, 5)) return false;
    engine.StepFrames(5);
    return true;
  }

  // The current level's play field, the one the camera frames.
  const PlayField* Field() const { return manager->CurrentLevel()->GetGameObject().GetComponent<PlayField>(); }
  // The play field as the main camera draws it, in screen pixels.
  engine::Rect FieldOnScreen() const {
    const PlayField* field = Field();
    const engine::Rect world = field->WorldBounds();
    const engine::Camera* camera = engine::Camera::Main();
    const glm::vec3 low = camera->WorldToScreenPoint({world.x, world.y, field->WorldZ()});
    const glm::vec3 high = camera->WorldToScreenPoint({world.XMax(), world.YMax(), field->WorldZ()});
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
  }

 private:
  std::filesystem::path data_;
};

}  // namespace app::test
