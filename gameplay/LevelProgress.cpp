/*
 * Forwards the level flow's progress events to the game data, or to the implementation last
 * installed through Set. The default looks the data up afresh on each call and does nothing when
 * the manager, the reward schedule or the hall of fame is null.
 */
#include "gameplay/LevelProgress.h"

#include "content/DataManager.h"
#include "content/LevelHallFameData.h"
#include "content/LevelRewardData.h"

namespace {
// The game's own progression: the active reward schedule and the hall of fame of the game data.
class DataProgress : public ILevelProgress {
 public:
  void NowSingleLevelReward() override {
    if (Game::DataManager* data = Game::DataManager::Instance())
      if (LevelRewardData* schedule = data->LevelRewardData()) schedule->NowSingleLevelReward();
  }
  void HallFameNextLevel() override {
    if (LevelHallFameData* hallFame = HallFame()) hallFame->NextLevel();
  }
  void OnProgressSession() override {
    if (LevelHallFameData* hallFame = HallFame()) hallFame->OnProgressSession();
  }

 private:
  static LevelHallFameData* HallFame() {
    Game::DataManager* data = Game::DataManager::Instance();
    return data ? data->LevelHallFameData() : nullptr;
  }
};
}  // namespace

std::unique_ptr<ILevelProgress> LevelProgress::installed;

ILevelProgress& LevelProgress::Current() {
  static DataProgress game;
  return installed ? *installed : game;
}

// Destroys the object installed before, so a reference to it taken from Current() must not be kept
// across this call.
void LevelProgress::Set(std::unique_ptr<ILevelProgress> progress) { installed = std::move(progress); }
