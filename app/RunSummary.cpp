/*
 * Gathers the figures of a finished run into one JSON object and writes it to disk. Collect reads
 * engine time, saved player counts and the effect statistics, and changes none of them; Write then
 * takes any JSON value and a path, so the two can be used apart. Sources that may be absent are
 * replaced by zeros or defaults, which keeps the set of keys the same for every run.
 */
#include "app/RunSummary.h"

#include <fstream>

#include "content/DataManager.h"
#include "content/PlayerData.h"
#include "content/UiDataConfig.h"
#include "core/SaveService.h"
#include "engine/core/Engine.h"
#include "effects/EffectsRunStats.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace app {

namespace {
// The counts as the game reads them.
int Count(const std::string& key) { return SaveService::GetCount(key); }

// Both the data manager and its config may be missing, and either case gives 0 instead of a
// failure.
int CoinValue() {
  const Game::DataManager* data = Game::DataManager::Instance();
  const UiDataConfig* config = data ? data->UiDataConfig() : nullptr;
  return config ? config->CoinValue() : 0;
}

// What became of the crystal bubbles popped in this run, and when the end-of-level show ran.
nlohmann::json Crystals(engine::Engine& engine) {
  auto* container = engine.FindService<engine::di::Container>();
  // Without a container or a bound EffectsRunStats, a default-constructed one is reported, so the
  // keys below are present even when no effects were installed.
  const Effects::EffectsRunStats* bound = container ? container->TryResolve<Effects::EffectsRunStats>() : nullptr;
  const Effects::EffectsRunStats stats = bound ? *bound : Effects::EffectsRunStats{};
  return {{"bubblesPopped", stats.crystalBubblesPopped},
          {"launched", stats.launched},
          {"landed", stats.landed},
          {"credited", stats.credited},
          {"coinValue", CoinValue()},
          {"firstEndShowFrame", stats.firstEndShowFrame},
          {"lastEndShowFrame", stats.lastEndShowFrame}};
}
}  // namespace

// The wall time is passed in because the engine's clock counts simulated time, and the two can
// differ. The simulated figure is the unscaled one, so a changed time scale does not distort it.
nlohmann::json RunSummary::Collect(engine::Engine& engine, double wallSeconds) {
  const engine::TimeState& time = engine.GetTime();
  return {
      {"frames", time.frameCount},
      {"simulatedSeconds", time.unscaledTime},
      {"wallSeconds", wallSeconds},
      {"playerLevel", PlayerData::StoredLevel()},
      {"crystals", Count(PlayerData::CONST_PLAYER_CRYSTALS)},
      {"crystalFlights", Crystals(engine)},
      {"pops",
       {{"PopIt", Count(PlayerData::CountPopKey(TypeCountPop::PopIt))},
        {"Simple", Count(PlayerData::CountPopKey(TypeCountPop::Simple))},
        {"Common", Count(PlayerData::CountPopKey(TypeCountPop::Common))}}},
  };
}

bool RunSummary::Write(const std::string& path, const nlohmann::json& summary) {
  // An existing file is emptied first, so an old, longer summary leaves no tail behind.
  std::ofstream out(path, std::ios::trunc);
  if (out) out << summary.dump(2) << '\n';
  // A failed open leaves the stream in a failed state, so this one test covers both that and a
  // write error seen so far.
  if (!out) {
    engine::Log::Error("cannot write the summary file " + path);
    return false;
  }
  return true;
}

}  // namespace app
