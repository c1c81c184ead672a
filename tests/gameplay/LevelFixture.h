#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/LevelBonusItemInfo.h"
#include "content/LevelData.h"
#include "content/LevelVariantsData.h"
#include "content/PlayerData.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/physics/Camera.h"
#include "engine/prefs/PrefsService.h"
#include "engine/tween/Tweens.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/GameManager.h"
#include "gameplay/JellyAnimation.h"
#include "gameplay/LevelAnimation.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/GameplayInstaller.h"
#include "gameplay/PlayerController.h"
#include "gameplay/PopItItem.h"
#include "gameplay/SampleLevel.h"

// A game scene in miniature on the manual clock: an in-memory store, the player's data, a catalogue
// whose every level is one sample toy, the camera, the player controller and the level manager.
// Input goes in through the same injection the window shell uses.
class LevelFixture : public ::testing::Test {
 protected:
  engine::Engine engine;
  TesseraGameConfig settings;
  PlayerData* player = nullptr;
  LevelData* catalogue = nullptr;
  engine::Camera* camera = nullptr;
  PlayerController* controller = nullptr;
  LevelManager* manager = nullptr;

  void SetUp() override {
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
    settings.levelRewardVersion = 2;
    settings.levelGenerateType = 2;
    GameSettings::SetSource([this]() -> const TesseraGameConfig& { return settings; });
    player = engine.Assets().Add("Data/Player", std::make_unique<PlayerData>());
    catalogue = engine.Assets().Add("Data/Levels", std::make_unique<LevelData>());
    auto* data = engine.Assets().Add("Data/Manager", std::make_unique<Game::DataManager>());
    data->m_playerData = player;
    data->m_levelDataBase = data->m_levelDataEasy = catalogue;
    GameplayInstaller gameplay;  // the game data's progression side, as in the game
    engine.Service<engine::di::Container>().Install(gameplay);
    camera = SampleLevel::MakeCamera()->GetComponent<engine::Camera>();
    controller = engine::GameObject::Create("Player Controller")->AddComponent<PlayerController>();
    manager = engine::GameObject::Create("Level Manager")->AddComponent<LevelManager>();
  }
  void TearDown() override {
    GameSettings::SetSource(nullptr);
    JellyAnimation::Seq().Kill();
    LevelAnimation::Seq().Kill();
  }

  // Every level of the catalogue is this toy.
  void UseShape(const SampleLevelShape& shape) {
    engine::ObjectTemplate* level = engine.Assets().Add("Levels/Sample" + std::to_string(++templates_),
                                                        SampleLevel::MakeTemplate(shape));
    auto* pool = engine.Assets().Add("Levels/Pool" + std::to_string(templates_), std::make_unique<LevelVariantsData>());
    pool->m_levels = {level};
    catalogue->m_levels = {{pool, level, "sample"}};
    catalogue->m_levelVariants = {pool};
    bonus_.m_reward = {pool, level, "sample"};
  }
  LevelController& Generate(const SampleLevelShape& shape) {
    UseShape(shape);
    manager->GenerateLevel();
    return *manager->CurrentLevel();
  }
  LevelController& GenerateBonus(const SampleLevelShape& shape, bool isInitCrystal, bool isEnablePuzzle) {
    UseShape(shape);
    manager->GenerateBonusLevel(bonus_, isInitCrystal, isEnablePuzzle);
    return *manager->CurrentLevel();
  }

  std::vector<ContainerPopIt*> Parts() const { return manager->CurrentLevel()->ContainerPopIts(); }
  std::vector<PopItItem*> Bubbles() const {
    std::vector<PopItItem*> all;
    for (ContainerPopIt* part : Parts())
      for (PopItItem* bubble : part->GetPopItItems()) all.push_back(bubble);
    return all;
  }

  glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
  void Press(glm::vec2 at) { engine::Input::Injector().PointerDown(at); engine.Step(); }
  void MoveTo(glm::vec2 at) { engine::Input::Injector().PointerMove(at); engine.Step(); }
  void Release(glm::vec2 at) { engine::Input::Injector().PointerUp(at); engine.Step(); }
  // Moves the pointer from where it is to the target in even steps, one frame each.
  void DragTo(glm::vec2 from, glm::vec2 to, int frames = 6) {
    for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  }
  // Lets the part's laying-out animation finish so it lies still in the tray.
  void Settle(double seconds = 1.5) { engine.StepUntil([] { return false; }, seconds); }
  // Drags the part from the tray into its zone and lets the snap finish.
  void Place(ContainerPopIt& part) {
    const glm::vec2 from = ScreenOf(part.GetTransform().Position());
    Press(from);
    const glm::vec2 to = ScreenOf(part.FinishPosition());
    DragTo(from, to);
    Release(to);
    engine.StepFrames(12);
  }

 private:
  int templates_ = 0;
  LevelBonusItemInfo bonus_;
};

// Counts the raises of an event while it lives.
template <class... Args>
class Counter {
 public:
  explicit Counter(engine::Event<Args...>& event) : sub_(event, [this](Args...) { ++count; }) {}
  int count = 0;

 private:
  engine::Subscription<Args...> sub_;
};
