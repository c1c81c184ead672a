#include "app/GameSession.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/FirstLevelWatch.h"
#include "app/GameRunner.h"
#include "app/PanelGallery.h"
#include "app/GameStartup.h"
#include "app/ProcessClock.h"
#include "app/RunSummary.h"
#include "app/StoreScreenshotTool.h"
#include "bot/LevelBot.h"
#include "content/ContentTypes.h"
#include "content/BaseSkinItem.h"
#include "content/DataManager.h"
#include "content/LevelBonusItemInfo.h"
#include "content/PopItSkinData.h"
#include "content/TableSkinData.h"
#include "core/InitHelper.h"
#include "core/Network.h"
#include "engine/core/SceneManager.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/AssetsFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "feedback/AudioManager.h"
#include "feedback/FeedbackTypes.h"
#include "feedback/PlatformHaptics.h"
#include "feedback/VibroManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelRecipeTypes.h"
#include "gameplay/SampleLevel.h"
#include "publisher/TesseraSdk.h"
#include "screens/GamePanel.h"
#include "ui_framework/GameUiManager.h"
#include "engine/di/Container.h"

namespace app {
namespace {

PublisherOptions MakePublisherOptions(const AppOptions& options) {
  PublisherOptions publisher;
  publisher.settings.dataFolder = engine::Engine::Current().App().PersistentDataPath();
  publisher.settings.settingsFile = options.settingsFile;
  publisher.settings.overrides = app::PanelGallery::SampleSettings(options.panel);
  for (const auto& [key, value] : options.settingOverrides) publisher.settings.overrides.push_back(key + "=" + value);
  publisher.remoteUrl = options.remoteSettingsUrl;
  publisher.ads.mode = options.EffectiveAds() == app::AdsMode::Simulated ? ::AdsMode::Simulated : ::AdsMode::None;
  return publisher;
}

// Bonus level n of the game data, counted from 0 in path order, or the sample simple when the data
// holds none. Null, with the reason on stderr, when there is no such level.
LevelBonusItemInfo* FindBonus(int n) {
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
void EnsurePlayableLevel(LevelManager& manager) {
  if (manager.CurrentLevel()) return;
  engine::Log::Warning("GameSession: the level catalogue gave no playable level; playing the sample toys");
  manager.SetLevelData(SampleLevel::AddCatalogue(engine::Engine::Current().Assets()));
  manager.GenerateCurrentLevel();
}

// The level manager of the game scene just loaded.
struct Scene {
  LevelManager* manager = nullptr;
};

Scene FindScene() { return Scene{engine::GameObject::FindObjectOfType<LevelManager>()}; }

// --bonus N: the bonus level is generated and handed to the game panel as an accepted offer would.
void StartBonus(LevelManager& manager, LevelBonusItemInfo& bonus) {
  manager.GenerateBonusLevel(bonus, true, true);
  auto* container = engine::Engine::Current().FindService<engine::di::Container>();
  GameUiManager* ui = container ? container->TryResolve<GameUiManager>() : nullptr;
  BonusPanelData data;
  data.isOpened = true;
  data.levelBonusItemInfo = &bonus;
  if (ui) ui->SetData(data);
}

// What the game scene asks for once it is awake: the first level (or the bonus level asked for),
// and the bot on top when it is to play.
struct SessionStart {
  Scene scene;
  LevelBonusItemInfo* bonus = nullptr;
  LevelBot* bot = nullptr;
  engine::Ref<FirstLevelWatch> watch;  // gone with the game scene
};

// --skin: the named skin is tried on the toy or the table, as a reward skin is tried during a level;
// the selection and the stored flags stay as they were.
void TrySkin(const std::string& name) {
  const Game::DataManager* data = Game::DataManager::Instance();
  std::string known;
  if (data)
    for (const SkinCollection* skins : {static_cast<const SkinCollection*>(data->PopItSkinData()),
                                        static_cast<const SkinCollection*>(data->TableSkinData())}) {
      if (!skins) continue;
      if (BaseSkinItem* skin = skins->Find(name)) {
        skin->TrySelect();
        engine::Log::Info("GameSession: trying the skin " + name + " for this session");
        return;
      }
      if (skins->StartItem()) known += (known.empty() ? "" : " ") + skins->StartItem()->Name();
      for (const BaseSkinItem* other : skins->Items()) known += (known.empty() ? "" : " ") + other->Name();
    }
  engine::Log::Error("--skin " + name + ": the game data has no skin of that name; the skins are: " + known);
}

void StartPlaying(SessionStart& session, const AppOptions& options) {
  FirstLevelWatch* watch = engine::GameObject::Create("First Level Watch")->AddComponent<FirstLevelWatch>();
  watch->m_quitWhenSeen = options.quitAtFirstLevel;
  session.watch = watch;
  session.scene = FindScene();
  if (!session.scene.manager) {
    engine::Log::Error("GameSession: the game scene holds no level manager; nothing is played");
    return;
  }
  if (session.bonus) {
    StartBonus(*session.scene.manager, *session.bonus);
  } else {
    session.scene.manager->GenerateCurrentLevel();
    EnsurePlayableLevel(*session.scene.manager);
  }
  if (!options.skin.empty()) TrySkin(options.skin);
  if (options.autoplayLevels) {
    session.bot = engine::GameObject::Create("Level Bot")->AddComponent<LevelBot>();
    session.bot->m_levels = *options.autoplayLevels;
    session.bot->m_choice = options.botChoice;
  }
  if (auto* tool = engine::GameObject::FindObjectOfType<StoreScreenshotTool>()) {
    tool->m_dev = options.dev;
    tool->m_onceInto = options.storeScreenshots;
    tool->m_panel = options.panel;
  } else if (options.dev || !options.storeScreenshots.empty()) {
    engine::Log::Error("GameSession: the game scene has no store screenshot tool; no screenshot will be taken");
  }
  if (!options.panel.empty()) {
    auto* gallery = engine::GameObject::Create("Panel Gallery")->AddComponent<PanelGallery>();
    gallery->m_panel = options.panel;
    gallery->m_quitWhenShown = !options.screenshot.empty() && !options.frames;
  }
}

int Finish(engine::Engine& engine, const SessionStart& session, const AppOptions& options, int status,
           double wallSeconds) {
  nlohmann::json summary = RunSummary::Collect(engine, wallSeconds);
  // from the exec to the first playable level frame; null when no level was shown
  const FirstLevelWatch* watch = session.watch.Get();
  summary["startup_ms"] = watch && watch->Seen() ? nlohmann::json(watch->StartupMilliseconds()) : nlohmann::json(nullptr);
  summary["peak_rss_kb"] = ProcessClock::PeakResidentKilobytes();
  if (session.bot) {
    summary.update(nlohmann::json::parse(session.bot->SummaryJson()));
    std::printf("autoplay: %s\n", session.bot->SummaryJson().c_str());
    if (status == 0 && (!session.bot->IsDone() || session.bot->Failed())) status = 1;
  }
  if (!options.summaryFile.empty() && !RunSummary::Write(options.summaryFile, summary)) status = 1;
  return status;
}

}  // namespace

Vantorel::Core::NetworkSettings GameSession::NetworkSettingsFor(const AppOptions& options) {
  Vantorel::Core::NetworkSettings settings;
  if (!options.probeUrl.empty()) settings.probeUrl = options.probeUrl;
  settings.offline = options.offline;
  return settings;
}

int GameSession::Run(const AppOptions& options) {
  const auto wallStart = std::chrono::steady_clock::now();
  engine::Log::SetMinLevel(options.logLevel);
  const engine::AssetsFolder assets = engine::AssetsFolder::Find();
  if (!assets.Found()) {
    std::fprintf(stderr, "pop-puzzle: %s\n", assets.Describe().c_str());
    return 1;
  }
  engine::Log::Info(assets.Describe());
  GameRunner::RegisterEngineTypes();
  GameStartup::RegisterGameTypes();
  std::unique_ptr<engine::AppShell> shell = GameRunner::MakeShell(options);
  std::string error;
  if (!shell->Open(GameRunner::MakeShellConfig(options), error)) {
    std::fprintf(stderr, "pop-puzzle: %s\n", error.c_str());
    return 1;
  }
  engine::Engine& engine = shell->GetEngine();
  if (options.seed) engine.GetRandom().Seed(*options.seed);
  Vantorel::Core::Network::SetSettings(NetworkSettingsFor(options));
  const PublisherStart started = TesseraSdk::Start(MakePublisherOptions(options));
  if (!started.ok) {
    std::fprintf(stderr, "pop-puzzle: %s\n", started.error.c_str());
    return 2;
  }
  Vantorel::Core::InitHelper::Init();
  Tremolux::VibroManager::SetPlatform(Tremolux::MakePlatformHaptics());

  SessionStart session;
  // a bonus level that does not exist is refused before anything is played
  if (options.bonusLevel && !(session.bonus = FindBonus(*options.bonusLevel))) return 2;
  GameStartup::InstallServices(engine);
  GameStartup::RegisterScenes(engine, [&session, &options] { StartPlaying(session, options); });
  engine.Scenes().LoadScene(GameStartup::kLoadingScene);
  const int status = shell->Run({options.frames, options.screenshot, options.screenshotAt});
  const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  Tremolux::VibroManager::Reset();  // the controllers close before the shell shuts SDL down
  return Finish(engine, session, options, status, wallSeconds);
}

}  // namespace app
