#include "app/GameSession.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "bot/LevelBot.h"
#include "content/ContentTypes.h"
#include "content/LevelBonusItemInfo.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "feedback/FeedbackTypes.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelConductor.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelRecipeTypes.h"
#include "gameplay/PlayerController.h"
#include "gameplay/SampleLevel.h"
#include "publisher/TesseraSdk.h"

namespace app {
namespace {

PublisherOptions MakePublisherOptions(const AppOptions& options) {
  PublisherOptions publisher;
  publisher.settings.dataFolder = engine::Engine::Current().App().PersistentDataPath();
  publisher.settings.settingsFile = options.settingsFile;
  for (const auto& [key, value] : options.settingOverrides) publisher.settings.overrides.push_back(key + "=" + value);
  publisher.remoteUrl = options.remoteSettingsUrl;
  // the bot plays on without advertisements unless they are asked for
  publisher.ads.mode = options.ads == app::AdsMode::Simulated ? ::AdsMode::Simulated : ::AdsMode::None;
  return publisher;
}

// Bonus level n of the game data, counted from 0 in path order, or the sample simple when the data
// holds none. Null, with the reason on stderr, when there is no such level.
const LevelBonusItemInfo* FindBonus(int n) {
  std::vector<LevelBonusItemInfo*> bonuses = engine::Resources::LoadAll<LevelBonusItemInfo>("Levels/Bonus");
  if (bonuses.empty()) {
    engine::Log::Warning("GameSession: the game data holds no bonus level; playing the sample simple");
    return SampleLevel::AddBonus(engine::Engine::Current().Assets());
  }
  if (n < static_cast<int>(bonuses.size())) return bonuses[static_cast<size_t>(n)];
  std::fprintf(stderr, "pop-puzzle: --bonus %d: the bonus levels are numbered 0 to %zu\n", n, bonuses.size() - 1);
  return nullptr;
}

// The catalogue may not hold a playable toy yet: then the sample toys stand in, so the session runs.
void EnsurePlayableLevel(LevelManager& manager, LevelConductor& conductor) {
  if (manager.CurrentLevel()) return;
  engine::Log::Warning("GameSession: the level catalogue gave no playable level; playing the sample toys");
  manager.SetLevelData(SampleLevel::AddCatalogue(engine::Engine::Current().Assets()));
  conductor.StartCurrentLevel();
}

struct Scene {
  LevelManager* manager = nullptr;
  LevelConductor* conductor = nullptr;
};

Scene BuildScene() {
  SampleLevel::MakeCamera();
  engine::GameObject::Create("Game Manager")->AddComponent<GameManager>();
  Scene scene;
  scene.manager = engine::GameObject::Create("Level Manager")->AddComponent<LevelManager>();
  engine::GameObject::Create("Player Controller")->AddComponent<PlayerController>();
  scene.conductor = engine::GameObject::Create("Level Conductor")->AddComponent<LevelConductor>();
  scene.conductor->m_levelManager = scene.manager;
  return scene;
}

int Report(const LevelBot& bot, const AppOptions& options) {
  std::printf("autoplay: %s\n", bot.SummaryJson().c_str());
  int status = bot.IsDone() && !bot.Failed() ? 0 : 1;
  if (!options.summaryFile.empty() && !bot.WriteSummary(options.summaryFile)) status = 1;
  return status;
}

}  // namespace

int GameSession::Run(const AppOptions& options) {
  engine::Log::SetMinLevel(options.logLevel);
  std::unique_ptr<engine::AppShell> shell = GameRunner::MakeShell(options);
  std::string error;
  if (!shell->Open(GameRunner::MakeShellConfig(options), error)) {
    std::fprintf(stderr, "pop-puzzle: %s\n", error.c_str());
    return 1;
  }
  engine::Engine& engine = shell->GetEngine();
  if (options.seed) engine.GetRandom().Seed(*options.seed);
  RegisterContentTypes();
  RegisterFeedbackTypes();
  RegisterLevelRecipeTypes();
  const PublisherStart started = TesseraSdk::Start(MakePublisherOptions(options));
  if (!started.ok) {
    std::fprintf(stderr, "pop-puzzle: %s\n", started.error.c_str());
    return 2;
  }

  Scene scene = BuildScene();
  engine.Step(0);  // the scene's objects wake up: the game data is loaded, the catalogue taken
  if (options.bonusLevel) {
    const LevelBonusItemInfo* bonus = FindBonus(*options.bonusLevel);
    if (!bonus) return 2;
    scene.conductor->StartBonusLevel(*bonus);
  } else {
    scene.conductor->StartCurrentLevel();
    EnsurePlayableLevel(*scene.manager, *scene.conductor);
  }
  LevelBot* bot = nullptr;
  if (options.autoplayLevels) {
    bot = engine::GameObject::Create("Level Bot")->AddComponent<LevelBot>();
    bot->m_levels = *options.autoplayLevels;
  }
  const int status = shell->Run({options.frames, options.screenshot});
  if (!bot) return status;
  return status != 0 ? status : Report(*bot, options);
}

}  // namespace app
