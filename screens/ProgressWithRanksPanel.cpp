/*
 * Keeps only the milestones with a rank, lays them out reached first, and writes the reached and
 * total counts to the counter. Init triggers the build; CreatePanelAnimated calls SetProgress
 * before ScrollToPlayer because the scroll position is worked out from the stored fill height.
 * Closing asks for an interstitial and plays the click sound before the panel hides.
 */
#include "screens/ProgressWithRanksPanel.h"

#include <string>
#include <vector>

#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "engine/core/Operations.h"
#include "feedback/AudioManager.h"
#include "publisher/TesseraAdsManager.h"

namespace {

// Works on its own copy of the list, and the kept items stay in their order.
std::vector<LevelRewardItem*> WithRank(std::vector<LevelRewardItem*> items) {
  std::erase_if(items, [](const LevelRewardItem* item) {
    return !item->m_hallFameReward || !item->m_hallFameReward->RankReward();
  });
  return items;
}

}  // namespace

const engine::FieldTable<ProgressWithRanksPanel>& ProgressWithRanksPanel::Fields() {
  using T = ProgressWithRanksPanel;
  static const auto table = engine::FieldTable<T>().Inherit(RoadFields()).Add("counter", &T::counter);
  return table;
}

void ProgressWithRanksPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void ProgressWithRanksPanel::Init() {
  OverlayPanel::Init();
  CreatePanelAnimated();
}

void ProgressWithRanksPanel::CreatePanelAnimated() {
  ClearObjects();
  const Game::DataManager* data = Game::DataManager::Instance();
  LevelRewardData* schedule = data ? data->LevelRewardData() : nullptr;
  if (!schedule) return;
  const std::vector<LevelRewardItem*> open = WithRank(schedule->GetOpenHallFameDataReward());
  const std::vector<LevelRewardItem*> closed = WithRank(schedule->GetCloseHallFameDataReward());
  std::vector<LevelRewardItem*> all = open;
  all.insert(all.end(), closed.begin(), closed.end());
  const int n = static_cast<int>(all.size());
  if (engine::ui::Text* text = counter.Get()) text->SetText(std::to_string(open.size()) + "/" + std::to_string(n));
  // With the default sizes, two reached ranks, more ahead and a ProgressValue of 0.5, the fill is
  // 160 * 3 + 435 * 2 + 217.5 = 1567.5; the scroll below then shifts the content by 1567.5 - 1200
  // = 367.5.
  SetProgress(n, static_cast<int>(open.size()), !closed.empty());
  BuildRoad(all, [](UI::RankItem& milestone, LevelRewardItem* item) { milestone.Init(item); });
  ScrollToPlayer(n, 1200);
}

void ProgressWithRanksPanel::CloseButtonClick() {
  // A second tap while the panel closes must not ask for another interstitial or click sound.
  if (IsClosing()) return;
  TesseraAdsManager::LaunchInterstitialShowMenu();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  CloseWithHide(nullptr);
}

void ProgressWithRanksPanel::RegisterOperations() {
  engine::Operations::Register<ProgressWithRanksPanel>("CloseButtonClick",
                                                       [](ProgressWithRanksPanel& p) { p.CloseButtonClick(); });
}
