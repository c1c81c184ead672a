#include "screens/ProgressWithRanksPanel.h"

#include <algorithm>

#include "content/DataManager.h"
#include "content/LevelHallFameData.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Operations.h"
#include "feedback/AudioManager.h"
#include "publisher/TesseraAdsManager.h"

namespace {

bool HasRank(const LevelRewardItem* item) {
  return item && item->m_hallFameReward && item->m_hallFameReward->RankReward();
}

std::vector<LevelRewardItem*> WithRank(std::vector<LevelRewardItem*> items) {
  std::erase_if(items, [](const LevelRewardItem* item) { return !HasRank(item); });
  return items;
}

}  // namespace

const engine::FieldTable<ProgressWithRanksPanel>& ProgressWithRanksPanel::Fields() {
  using T = ProgressWithRanksPanel;
  static const auto table = engine::FieldTable<T>()
                                .Inherit(OverlayPanel::Fields())
                                .Add("scrollRect", &T::scrollRect)
                                .Add("content", &T::content)
                                .Add("counter", &T::counter)
                                .Add("progressImage", &T::progressImage)
                                .Add("completedProgressImage", &T::completedProgressImage)
                                .Add("milestoneTemplate", &T::milestoneTemplate)
                                .Add("cellSize", &T::cellSize)
                                .Add("otherItemsDist", &T::otherItemsDist)
                                .Add("startPos", &T::startPos);
  return table;
}

void ProgressWithRanksPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

float ProgressWithRanksPanel::RangeConv(float value, float oldMin, float oldMax, float newMin, float newMax) {
  return (value - oldMin) / (oldMax - oldMin) * (newMax - newMin) + newMin;
}

void ProgressWithRanksPanel::Init() {
  OverlayPanel::Init();
  CreatePanelAnimated();
}

void ProgressWithRanksPanel::ClearObjects() {
  for (const engine::Ref<UI::RankItem>& item : spawnedObjects)
    if (UI::RankItem* i = item.Get()) engine::GameObject::DestroyImmediate(&i->GetGameObject());
  spawnedObjects.clear();
}

void ProgressWithRanksPanel::SetBaseProgress(int itemsCount) {
  if (engine::ui::RectTransform* bar = progressImage.Get())
    bar->SetSizeDelta({bar->SizeDelta().x, cellSize * static_cast<float>(itemsCount + 1) + otherItemsDist * static_cast<float>(itemsCount)});
}

void ProgressWithRanksPanel::SetCompletedProgress(float val) {
  m_filled = val;
  if (engine::ui::RectTransform* bar = completedProgressImage.Get()) bar->SetSizeDelta({bar->SizeDelta().x, val});
}

UI::RankItem* ProgressWithRanksPanel::CreateLevelButton(float heightOffset) {
  auto* source = engine::Resources::Load<engine::ObjectTemplate>(milestoneTemplate);
  engine::ui::RectTransform* parent = content.Get();
  if (!source || !parent) {
    engine::Log::Error("Rank road: no milestone template at '" + milestoneTemplate + "' or no content to put it in");
    return nullptr;
  }
  UI::RankItem* item = engine::Instantiate<UI::RankItem>(*source, &parent->GetGameObject().GetTransform());
  if (item) engine::ui::RectTransform::Of(item->GetGameObject()).SetAnchoredPosition({13, heightOffset});
  return item;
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
  const int reached = static_cast<int>(open.size());
  if (engine::ui::Text* text = counter.Get()) text->SetText(std::to_string(reached) + "/" + std::to_string(n));
  SetBaseProgress(n);
  const LevelHallFameData* hallFame = data->LevelHallFameData();
  const float partial = closed.empty() || !hallFame ? 0.0f : hallFame->ProgressValue() * otherItemsDist;
  SetCompletedProgress(cellSize * static_cast<float>(reached + 1) + otherItemsDist * static_cast<float>(reached) + partial);
  if (UI::RankItem* start = CreateLevelButton(startPos)) {
    start->Init(nullptr);
    spawnedObjects.emplace_back(start);
  }
  const float maxHeight = startPos + static_cast<float>(n) * (otherItemsDist + cellSize);
  float y = startPos;
  for (LevelRewardItem* item : all) {
    y += otherItemsDist + cellSize;
    if (UI::RankItem* milestone = CreateLevelButton(y)) {
      milestone->Init(item);
      spawnedObjects.emplace_back(milestone);
    }
  }
  if (engine::ui::RectTransform* rect = content.Get()) {
    rect->SetSizeDelta({rect->SizeDelta().x, maxHeight + 400});
    const float fraction = RangeConv(std::clamp(m_filled - 1200, 0.0f, maxHeight), 0, maxHeight, 0, 1);
    rect->SetAnchoredPosition({0, -maxHeight * fraction});
  }
}

void ProgressWithRanksPanel::CloseButtonClick() {
  if (IsClosing()) return;
  TesseraAdsManager::LaunchInterstitialShowMenu();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  CloseWithHide(nullptr);
}

void ProgressWithRanksPanel::RegisterOperations() {
  engine::Operations::Register<ProgressWithRanksPanel>("CloseButtonClick",
                                                       [](ProgressWithRanksPanel& p) { p.CloseButtonClick(); });
}
