#include "app/RunSummary.h"

#include <fstream>

#include "content/PlayerData.h"
#include "core/SaveService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {

namespace {
// The counts as the game reads them.
int Count(const std::string& key) { return SaveService::GetCount(key); }
}  // namespace

nlohmann::json RunSummary::Collect(engine::Engine& engine, double wallSeconds) {
  const engine::TimeState& time = engine.GetTime();
  return {
      {"frames", time.frameCount},
      {"simulatedSeconds", time.unscaledTime},
      {"wallSeconds", wallSeconds},
      {"playerLevel", PlayerData::StoredLevel()},
      {"crystals", Count(PlayerData::CONST_PLAYER_CRYSTALS)},
      {"pops",
       {{"PopIt", Count(PlayerData::CountPopKey(TypeCountPop::PopIt))},
        {"Simple", Count(PlayerData::CountPopKey(TypeCountPop::Simple))},
        {"Common", Count(PlayerData::CountPopKey(TypeCountPop::Common))}}},
  };
}

bool RunSummary::Write(const std::string& path, const nlohmann::json& summary) {
  std::ofstream out(path, std::ios::trunc);
  if (out) out << summary.dump(2) << '\n';
  if (!out) {
    engine::Log::Error("cannot write the summary file " + path);
    return false;
  }
  return true;
}

}  // namespace app
