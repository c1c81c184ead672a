/*
 * Forwards the level flow's events to the game data, looking the data manager up again on each
 * call. If the manager or the asset it returns is null, the event is dropped without an error.
 */
#include "gameplay/DataLevelProgress.h"

#include "content/DataManager.h"
#include "content/LevelHallFameData.h"
#include "content/LevelRewardData.h"

namespace {
LevelHallFameData* HallFame() {
  Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->LevelHallFameData() : nullptr;
}
}  // namespace

void DataLevelProgress::NowSingleLevelReward() {
  if (Game::DataManager* data = Game::DataManager::Instance())
    if (LevelRewardData* schedule = data->LevelRewardData()) schedule->NowSingleLevelReward();
}

void DataLevelProgress::HallFameNextLevel() {
  if (LevelHallFameData* hallFame = HallFame()) hallFame->NextLevel();
}

void DataLevelProgress::OnProgressSession() {
  if (LevelHallFameData* hallFame = HallFame()) hallFame->OnProgressSession();
}
