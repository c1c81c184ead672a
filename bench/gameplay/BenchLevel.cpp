/*
 * Builds a small playable scene for the gameplay benchmarks: an engine with in-memory preferences,
 * a catalogue holding a single level template, a camera, a player controller and a level manager.
 * The constructor wires these together but makes no level itself. ReadyToPop generates one and
 * brings it to the popping stage, after which the bubbles can be located on screen and re-armed
 * between passes. Those later calls dereference the manager's current level unchecked, so a level
 * must exist first.
 */
#include "bench/gameplay/BenchLevel.h"

#include <memory>
#include <string>

#include "content/DataManager.h"
#include "content/LevelData.h"
#include "content/LevelVariantsData.h"
#include "content/PlayerData.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsService.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelRecipeTemplate.h"
#include "gameplay/LevelRecipeTypes.h"
#include "gameplay/PlayerController.h"
#include "gameplay/PopItItem.h"
#include "gameplay/SampleLevel.h"

namespace bench {
namespace {

// Null when the shipped recipe is missing or no finer lattice makes it.
engine::ObjectTemplate* MakeLargestLevel(engine::AssetDatabase& assets) {
  const auto* shipped =
      dynamic_cast<const LevelRecipeTemplate*>(engine::Resources::Load<engine::ObjectTemplate>(BenchLevel::kRecipe));
  if (!shipped || !shipped->Blueprint()) return nullptr;
  // A copy, so the shrinking below leaves the shipped template as it was loaded.
  LevelRecipe recipe = shipped->Blueprint()->recipe;
  auto level = std::make_unique<LevelRecipeTemplate>();
  std::string error;
  // The first try uses the shipped sizes and each later one 0.97 of the last, so the 40th works at
  // about 0.30 of them (0.97 to the 39th power). The first layout with at least kBubbles wins, so
  // the count may pass 80.
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (level->Prepare(recipe, nullptr, error) && level->Blueprint()->layout.BubbleCount() >= BenchLevel::kBubbles)
      return assets.Add("Bench/Largest", std::move(level));
    // All three shrink by the same factor, which keeps the bubbles in proportion to their spacing.
    recipe.spacing *= 0.97f;
    recipe.bubbleRadius *= 0.97f;
    recipe.bubbleHeight *= 0.97f;
  }
  return nullptr;
}

}  // namespace

BenchLevel::BenchLevel(bool authored, const std::function<void(engine::Engine&)>& beforeScene) {
  if (beforeScene) beforeScene(engine);
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
  settings.levelRewardVersion = 2;
  settings.levelGenerateType = 2;
  // The source captures this and returns settings by reference, so later changes to settings show
  // through it.
  GameSettings::SetSource([this]() -> const TesseraGameConfig& { return settings; });
  RegisterLevelRecipeTypes();
  auto* data = engine.Assets().Add("Data/Manager", std::make_unique<Game::DataManager>());
  data->m_playerData = engine.Assets().Add("Data/Player", std::make_unique<PlayerData>());
  auto* catalogue = engine.Assets().Add("Data/Levels", std::make_unique<LevelData>());
  data->m_levelDataBase = data->m_levelDataEasy = catalogue;
  level = authored ? MakeLargestLevel(engine.Assets()) : nullptr;
  // Also reached when the authored search fails, so asking for the authored level does not
  // guarantee kBubbles bubbles.
  if (!level)
    level = engine.Assets().Add("Sample", SampleLevel::MakeTemplate({.columns = 3, .rows = 2, .bubblesPerSide = 3}));
  auto* pool = engine.Assets().Add("Pool", std::make_unique<LevelVariantsData>());
  pool->m_levels = {level};
  catalogue->m_levels = {{pool, level, "bench"}};
  catalogue->m_levelVariants = {pool};
  camera = SampleLevel::MakeCamera()->GetComponent<engine::Camera>();
  engine::GameObject::Create("Player Controller")->AddComponent<PlayerController>();
  manager = engine::GameObject::Create("Level Manager")->AddComponent<LevelManager>();
}

// Members are destroyed after this body, settings before engine, so a source left in place would
// refer to a dead object while the engine shuts down.
BenchLevel::~BenchLevel() { GameSettings::SetSource(nullptr); }

void BenchLevel::ReadyToPop() {
  manager->GenerateLevel();
  engine.StepFrames(90);
  for (ContainerPopIt* part : manager->CurrentLevel()->ContainerPopIts()) {
    part->SetFinishPosition();
    manager->IsAllUseZones();
  }
  engine.StepFrames(60);
}

// Points are in part order, then bubble order, and hold only for where the bubbles stand at the
// call.
std::vector<glm::vec2> BenchLevel::BubblePoints() const {
  std::vector<glm::vec2> points;
  for (ContainerPopIt* part : manager->CurrentLevel()->ContainerPopIts())
    for (PopItItem* bubble : part->GetPopItItems())
      points.emplace_back(camera->WorldToScreenPoint(bubble->GetTransform().Position()));
  return points;
}

void BenchLevel::ReArm() {
  for (ContainerPopIt* part : manager->CurrentLevel()->ContainerPopIts())
    for (PopItItem* bubble : part->GetPopItItems()) bubble->UpdatePopItForBonusLevel();
}

int BenchLevel::BubbleCount() const { return static_cast<int>(BubblePoints().size()); }

}  // namespace bench
