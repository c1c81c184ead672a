#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/LevelData.h"
#include "content/LevelVariantsData.h"
#include "content/PlayerData.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/prefs/PrefsService.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelRecipeTemplate.h"
#include "gameplay/LevelRecipeTypes.h"
#include "gameplay/PlayerController.h"
#include "gameplay/PopItItem.h"
#include "gameplay/SampleLevel.h"

// Each benchmark comes with its baseline in the same run:
//   BM_SwipeFrame / BM_IdleFrame       a frame of swiping over the toy against a frame of the same toy untouched
//   BM_PointerRay / BM_PointerRayEmpty the controller's pointer ray into a level against a scene of one box
//   BM_GenerateLevel / BM_GenerateSample  an authored recipe level against the small sample toy
// The authored level is a shipped heart with its lattice drawn finer, to the largest toy a base
// level may hold (80 bubbles).
namespace {

constexpr const char* kRecipe = "Levels/Recipes/Base/HeartWedges3";
constexpr int kBubbles = 80;

// Null when the shipped recipe is missing or no finer lattice makes it.
engine::ObjectTemplate* MakeLargestLevel(engine::AssetDatabase& assets) {
  const auto* shipped = dynamic_cast<const LevelRecipeTemplate*>(engine::Resources::Load<engine::ObjectTemplate>(kRecipe));
  if (!shipped || !shipped->Blueprint()) return nullptr;
  LevelRecipe recipe = shipped->Blueprint()->recipe;
  auto level = std::make_unique<LevelRecipeTemplate>();
  std::string error;
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (level->Prepare(recipe, nullptr, error) && level->Blueprint()->layout.BubbleCount() >= kBubbles)
      return assets.Add("Bench/Largest", std::move(level));
    recipe.spacing *= 0.97f;
    recipe.bubbleRadius *= 0.97f;
    recipe.bubbleHeight *= 0.97f;
  }
  return nullptr;
}

// The game scene in miniature with the catalogue pointed at one template.
struct Scene {
  engine::Engine engine;
  TesseraGameConfig settings;
  LevelManager* manager = nullptr;
  engine::Camera* camera = nullptr;
  engine::ObjectTemplate* level = nullptr;

  explicit Scene(bool authored) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
    settings.levelRewardVersion = 2;
    settings.levelGenerateType = 2;
    GameSettings::SetSource([this]() -> const TesseraGameConfig& { return settings; });
    RegisterLevelRecipeTypes();
    auto* data = engine.Assets().Add("Data/Manager", std::make_unique<Game::DataManager>());
    data->m_playerData = engine.Assets().Add("Data/Player", std::make_unique<PlayerData>());
    auto* catalogue = engine.Assets().Add("Data/Levels", std::make_unique<LevelData>());
    data->m_levelDataBase = data->m_levelDataEasy = catalogue;
    level = authored ? MakeLargestLevel(engine.Assets()) : nullptr;
    if (!level) level = engine.Assets().Add("Sample", SampleLevel::MakeTemplate({.columns = 3, .rows = 2, .bubblesPerSide = 3}));
    auto* pool = engine.Assets().Add("Pool", std::make_unique<LevelVariantsData>());
    pool->m_levels = {level};
    catalogue->m_levels = {{pool, level, "bench"}};
    catalogue->m_levelVariants = {pool};
    camera = SampleLevel::MakeCamera()->GetComponent<engine::Camera>();
    engine::GameObject::Create("Player Controller")->AddComponent<PlayerController>();
    manager = engine::GameObject::Create("Level Manager")->AddComponent<LevelManager>();
  }
  ~Scene() { GameSettings::SetSource(nullptr); }

  // A level with every part in place and its bubbles armed, its opening animations over.
  void ReadyToPop() {
    manager->GenerateLevel();
    engine.StepFrames(90);
    for (ContainerPopIt* part : manager->CurrentLevel()->ContainerPopIts()) {
      part->SetFinishPosition();
      manager->IsAllUseZones();
    }
    engine.StepFrames(60);
  }
  std::vector<glm::vec2> BubblePoints() const {
    std::vector<glm::vec2> points;
    for (ContainerPopIt* part : manager->CurrentLevel()->ContainerPopIts())
      for (PopItItem* bubble : part->GetPopItItems())
        points.emplace_back(camera->WorldToScreenPoint(bubble->GetTransform().Position()));
    return points;
  }
  void ReArm() {
    for (ContainerPopIt* part : manager->CurrentLevel()->ContainerPopIts())
      for (PopItItem* bubble : part->GetPopItItems()) bubble->UpdatePopItForBonusLevel();
  }
};

void BM_IdleFrame(benchmark::State& state) {
  Scene scene(true);
  scene.ReadyToPop();
  for (auto _ : state) scene.engine.Step();
}
BENCHMARK(BM_IdleFrame);

void BM_SwipeFrame(benchmark::State& state) {
  Scene scene(true);
  scene.ReadyToPop();
  const std::vector<glm::vec2> points = scene.BubblePoints();
  engine::Input::Injector().PointerDown(points.front());
  scene.engine.Step();
  size_t next = 0;
  for (auto _ : state) {
    if (next == points.size()) {
      state.PauseTiming();
      scene.ReArm();
      next = 0;
      state.ResumeTiming();
    }
    engine::Input::Injector().PointerMove(points[next++]);
    scene.engine.Step();
  }
  state.counters["bubbles"] = static_cast<double>(points.size());
}
BENCHMARK(BM_SwipeFrame);

void BM_PointerRayEmpty(benchmark::State& state) {
  Scene scene(true);
  scene.engine.Step();
  const glm::vec2 at(270, 480);
  engine::RaycastHit hit;
  for (auto _ : state) benchmark::DoNotOptimize(engine::Physics::Raycast(scene.camera->ScreenPointToRay(at), hit));
}
BENCHMARK(BM_PointerRayEmpty);

// The ray the controller casts for popping: through the pointer, then the bubble on the hit object.
void BM_PointerRay(benchmark::State& state) {
  Scene scene(true);
  scene.ReadyToPop();
  const std::vector<glm::vec2> points = scene.BubblePoints();
  engine::RaycastHit hit;
  size_t next = 0;
  for (auto _ : state) {
    const bool found = engine::Physics::Raycast(scene.camera->ScreenPointToRay(points[next]), hit);
    benchmark::DoNotOptimize(found && hit.GetCollider()->GetGameObject().GetComponent<PopItItem>());
    next = (next + 1) % points.size();
  }
}
BENCHMARK(BM_PointerRay);

void Generate(benchmark::State& state, bool authored) {
  Scene scene(authored);
  for (auto _ : state) {
    scene.manager->GenerateLevel();
    scene.engine.Step();  // the level it replaced is destroyed at the end of the frame
  }
}
void BM_GenerateSample(benchmark::State& state) { Generate(state, false); }
void BM_GenerateLevel(benchmark::State& state) { Generate(state, true); }
BENCHMARK(BM_GenerateSample);
BENCHMARK(BM_GenerateLevel);

}  // namespace

BENCHMARK_MAIN();
