/*
 * Builds the road in one pass and reacts to taps on it. Init calls CreatePanelAnimated, which
 * joins the reached and unreached milestones, cuts the list, then calls SetProgress, BuildRoad and
 * ScrollToPlayer from the base; the scroll reads the fill height that SetProgress stored, so that
 * order matters. The static isBonusSpawned is passed on by both the card tap and the close, and it
 * outlives any one panel.
 */
#include "screens/ProgressWithRanksAndSimplesPanel.h"

#include <vector>

#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "engine/core/Operations.h"

const engine::FieldTable<ProgressWithRanksAndSimplesPanel>& ProgressWithRanksAndSimplesPanel::Fields() {
  static const auto table = engine::FieldTable<ProgressWithRanksAndSimplesPanel>().Inherit(RoadFields());
  return table;
}

void ProgressWithRanksAndSimplesPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void ProgressWithRanksAndSimplesPanel::Init() {
  OverlayPanel::Init();
  CreatePanelAnimated();
}

void ProgressWithRanksAndSimplesPanel::CreatePanelAnimated() {
  ClearObjects();
  const Game::DataManager* data = Game::DataManager::Instance();
  LevelRewardData* schedule = data ? data->LevelRewardData() : nullptr;
  if (!schedule) return;
  std::vector<LevelRewardItem*> open = schedule->GetOpenHallFameDataReward();
  const std::vector<LevelRewardItem*> closed = schedule->GetCloseHallFameDataReward();
  std::vector<LevelRewardItem*> all = open;
  all.insert(all.end(), closed.begin(), closed.end());
  // the road ends at its last rank: simples beyond it are not shown
  const LevelRewardItem* lastRank = nullptr;
  for (const LevelRewardItem* item : all)
    if (item->m_hallFameReward && item->m_hallFameReward->RankReward()) lastRank = item;
  // Without a rank the limit is 0, which drops milestones needing level 1 or more. With ranks at
  // 10 and 30 and simples at 20 and 40, the limit is 30 and only the 40 goes.
  const int maxLevel = lastRank ? lastRank->NeedLevel() : 0;
  const auto beyond = [maxLevel](const LevelRewardItem* item) { return item->NeedLevel() > maxLevel; };
  std::erase_if(all, beyond);
  // The reached list is cut by the same limit, so its size counts only milestones that stand on
  // the road.
  std::erase_if(open, beyond);
  const int n = static_cast<int>(all.size());
  SetProgress(n, static_cast<int>(open.size()), !closed.empty());
  engine::Ref<ProgressWithRanksAndSimplesPanel> self(this);
  BuildRoad(all, [self](AchievementItem& milestone, LevelRewardItem* item) {
    milestone.Init(item);
    // The start flag comes with a null item and gets no tap handler.
    if (item)
      milestone.OnBonusClickEvent.Subscribe([self](LevelBonusItemInfo& info) { if (self) self->OnBonusClick(info); });
  });
  ScrollToPlayer(n, 1000);
}

void ProgressWithRanksAndSimplesPanel::OnBonusClick(LevelBonusItemInfo& levelBonusItemInfo) {
  ReplayBonusAndClose(levelBonusItemInfo, isBonusSpawned);
}

// the replay this road started (if any) has ended: the normal level comes back
void ProgressWithRanksAndSimplesPanel::CloseButtonClick() { CloseAfterReplay(isBonusSpawned); }

void ProgressWithRanksAndSimplesPanel::RegisterOperations() {
  engine::Operations::Register<ProgressWithRanksAndSimplesPanel>(
      "CloseButtonClick", [](ProgressWithRanksAndSimplesPanel& p) { p.CloseButtonClick(); });
}
