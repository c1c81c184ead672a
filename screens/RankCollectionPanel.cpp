/*
 * Fills a snapping scroll view with one page per rank and opens it at the player's own. Init
 * subscribes to page changes, then InitRankPanel reads the schedule, creates the reached pages and
 * after them the locked ones, and looks for the current rank among them. The index in
 * rankCollectionItems doubles as the page number, so that list must keep the order in which the
 * pages are created. Later page changes only rewrite the page counter.
 */
#include "screens/RankCollectionPanel.h"

#include <string>

#include "content/DataManager.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "content/PlayerData.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Operations.h"
#include "feedback/AudioManager.h"
#include "publisher/TesseraAdsManager.h"

namespace {

// Takes the list by value, so erasing leaves the caller's list whole; the order of what remains is
// kept.
std::vector<LevelRewardItem*> WithRank(std::vector<LevelRewardItem*> items) {
  std::erase_if(items, [](const LevelRewardItem* item) { return !item->m_hallFameReward || !item->m_hallFameReward->RankReward(); });
  return items;
}

}  // namespace

const engine::FieldTable<RankCollectionPanel>& RankCollectionPanel::Fields() {
  using T = RankCollectionPanel;
  static const auto table = engine::FieldTable<T>()
                                .Inherit(OverlayPanel::Fields())
                                .Add("rankCounter", &T::rankCounter)
                                .Add("scrollSnap", &T::scrollSnap)
                                .Add("pageCounter", &T::pageCounter)
                                .Add("simpleCollectionItem", &T::simpleCollectionItem)
                                .Add("lockedCollectionItem", &T::lockedCollectionItem)
                                .Add("content", &T::content);
  return table;
}

void RankCollectionPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void RankCollectionPanel::Init() {
  OverlayPanel::Init();
  // The handler holds a bare this, so the subscription is kept in m_pageChanged, which OnDisable
  // clears.
  if (engine::ui::HorizontalScrollSnap* snap = scrollSnap.Get())
    m_pageChanged = engine::Subscription<int>(snap->OnPageChanged(), [this](int page) { OnPageChanged(page); });
  InitRankPanel();
}

// The template decides which kind of page is made, and the virtual Init fills it accordingly.
void RankCollectionPanel::CreateSimpleButtons(const std::vector<LevelRewardItem*>& items, const std::string& templatePath) {
  auto* source = engine::Resources::Load<engine::ObjectTemplate>(templatePath);
  engine::GameObject* parent = content.Get();
  if (!source || !parent) {
    engine::Log::Error("Rank gallery: no page template at '" + templatePath + "' or no content to put it in");
    return;
  }
  for (LevelRewardItem* item : items)
    if (auto* cell = engine::Instantiate<RankCollectionItem>(*source, &parent->GetTransform())) {
      cell->Init(item);
      rankCollectionItems.emplace_back(cell);
      cell->StopHighlight();
    }
}

// Call it once per panel: pages are added to rankCollectionItems, not replaced. Without a schedule
// it returns early, leaving the gallery empty and both counters untouched.
void RankCollectionPanel::InitRankPanel() {
  const Game::DataManager* data = Game::DataManager::Instance();
  LevelRewardData* schedule = data ? data->LevelRewardData() : nullptr;
  if (!schedule) return;
  const std::vector<LevelRewardItem*> reached = WithRank(schedule->GetOpenHallFameDataReward());
  const std::vector<LevelRewardItem*> locked = WithRank(schedule->GetCloseHallFameDataReward());
  // Three reached and four locked ranks give 3/7.
  if (engine::ui::Text* text = rankCounter.Get())
    text->SetText(std::to_string(reached.size()) + "/" + std::to_string(reached.size() + locked.size()));
  CreateSimpleButtons(reached, simpleCollectionItem);
  CreateSimpleButtons(locked, lockedCollectionItem);
  const LevelHallFameItem* current = data->PlayerData() ? data->PlayerData()->GetCurrentRank() : nullptr;
  // Stays -1 when no page matches; the page counter then reads 0.
  int page = -1;
  // The match is by pointer, so it must be the very same hall-of-fame step, not one with an equal
  // rank. The search stops at the first hit, so at most one page is highlighted.
  for (std::size_t i = 0; i < rankCollectionItems.size(); ++i)
    if (RankCollectionItem* cell = rankCollectionItems[i].Get(); cell && current && cell->RankItem() == current) {
      cell->Highlight();
      page = static_cast<int>(i);
      break;
    }
  if (page < 0) engine::Log::Warning("No exists current rank " + (current ? current->Name() : std::string("(none)")));
  if (engine::ui::HorizontalScrollSnap* snap = scrollSnap.Get()) {
    snap->SetStartingPage(page);
    snap->UpdateLayout();
  }
  // Called directly so that the counter is filled in even with no scroll view bound.
  OnPageChanged(page);
}

void RankCollectionPanel::OnPageChanged(int page) {
  // Pages count from 0 but are shown from 1: page 2 reads as 3.
  if (engine::ui::Text* text = pageCounter.Get()) text->SetText(std::to_string(page + 1));
}

void RankCollectionPanel::CloseButton() {
  // While the panel is closing, further taps ask for no second interstitial.
  if (IsClosing()) return;
  TesseraAdsManager::LaunchInterstitialShowMenu();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  CloseWithHide(nullptr);
}

void RankCollectionPanel::RegisterOperations() {
  using engine::Operations;
  Operations::Register<RankCollectionPanel>("CloseButton", [](RankCollectionPanel& p) { p.CloseButton(); });
  Operations::Register<RankCollectionPanel>("NextPage", [](RankCollectionPanel& p) {
    if (auto* snap = p.scrollSnap.Get()) snap->NextPage();
  });
  Operations::Register<RankCollectionPanel>("PreviousPage", [](RankCollectionPanel& p) {
    if (auto* snap = p.scrollSnap.Get()) snap->PreviousPage();
  });
}
