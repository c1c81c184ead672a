/*
 * Builds a stand-alone data record for a reward screen by picking a suitable hall-of-fame step
 * from the level schedule. The panel's name decides whether the step must have a rank and which
 * record type is returned.
 */
#include "screens/RewardScreenSamples.h"

#include "content/DataManager.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "screens/BonusPanelData.h"
#include "screens/FlyingRankRewardData.h"
#include "ui_framework/GameScenes.h"

namespace {

// The first hall-of-fame step of the schedule, one with a rank when asked for.
LevelHallFameItem* SampleStep(bool withRank) {
  const Game::DataManager* data = Game::DataManager::Instance();
  LevelRewardData* schedule = data ? data->LevelRewardData() : nullptr;
  if (!schedule) return nullptr;
  for (LevelRewardItem* entry : schedule->GetAllHallFameDataReward()) {
    LevelHallFameItem* step = entry ? entry->m_hallFameReward : nullptr;
    // Empty entries and entries without a hall-of-fame step are skipped; the step is still owned
    // by the game data.
    if (step && (!withRank || step->RankReward())) return step;
  }
  return nullptr;
}

}  // namespace

std::any RewardScreenSample(const std::string& panelName) {
  const bool rank = panelName == GameScenes::SaveSimpleWithRankPanel || panelName == GameScenes::RankRewardPanel ||
                    panelName == GameScenes::RankRewardFlyingPanel;
  if (!rank && panelName != GameScenes::SaveSimplePanel) return {};
  LevelHallFameItem* step = SampleStep(rank);
  if (!step) return {};
  if (panelName == GameScenes::RankRewardFlyingPanel) return FlyingRankRewardData{step->m_rankReward};
  // TakeData looks for exactly this type in the slot, so a record of another type would be read as
  // missing.
  BonusPanelData record;
  record.isOpened = true;
  // Taken from the step and not from the panel's name, because the plain save panel accepts steps
  // with or without a rank.
  record.isRank = step->RankReward() != nullptr;
  record.levelBonusItemInfo = step->m_levelBonusItem;
  record.levelHallFameItem = step;
  return record;
}
