#include "app/RunSummary.h"

#include <fstream>

#include "content/PlayerData.h"
#include "core/SaveService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {

namespace {
int Stored(const std::string& key, int absent) {
  int value = 0;
  return SaveService::TryGetSavedIntValue(key, value) ? value : absent;
}
}  // namespace

nlohmann::json RunSummary::Collect(engine::Engine& engine, double wallSeconds) {
  const engine::TimeState& time = engine.GetTime();
  return {
      {"frames", time.frameCount},
      {"simulatedSeconds", time.unscaledTime},
      {"wallSeconds", wallSeconds},
      {"playerLevel", Stored(PlayerData::CONST_PLAYER_LEVEL, 1)},
      {"crystals", Stored(PlayerData::CONST_PLAYER_CRYSTALS, 0)},
      {"pops",
       {{"PopIt", Stored(PlayerData::CountPopKey(TypeCountPop::PopIt), 0)},
        {"Simple", Stored(PlayerData::CountPopKey(TypeCountPop::Simple), 0)},
        {"Common", Stored(PlayerData::CountPopKey(TypeCountPop::Common), 0)}}},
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
