#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "content/DataManager.h"
#include "content/LevelHallFameData.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/OverlayPanel.h"

class LevelRewardItem;

// A road of hall-of-fame milestones from a start flag upward: a bar as long as the road, filled up to
// the player's place, and the milestones made from a template at even steps along it. The road opens
// scrolled so that the player's place stands `scrollLead` below the top of the view.
template <class Milestone>
class ProgressRoadPanel : public OverlayPanel {
 public:
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::ui::RectTransform> content;
  engine::Ref<engine::ui::RectTransform> progressImage;
  engine::Ref<engine::ui::RectTransform> completedProgressImage;
  std::string milestoneTemplate;  // the milestone's object template, an asset path
  float cellSize = 160;
  float otherItemsDist = 435;
  float startPos = 130;
  // A line on the card for a road with no milestone on it (the hall of fame switched off), which
  // would otherwise show only its start flag on an empty card.
  engine::Ref<engine::GameObject> emptyNote;
  std::vector<engine::Ref<Milestone>> spawnedObjects;

  void ClearObjects() {
    for (const engine::Ref<Milestone>& item : spawnedObjects)
      if (Milestone* i = item.Get()) engine::GameObject::DestroyImmediate(&i->GetGameObject());
    spawnedObjects.clear();
  }

  void SetBaseProgress(int itemsCount) {
    if (engine::ui::RectTransform* bar = progressImage.Get())
      bar->SetSizeDelta({bar->SizeDelta().x, Span(itemsCount)});
  }

  void SetCompletedProgress(float val) {
    m_filled = val;
    if (engine::ui::RectTransform* bar = completedProgressImage.Get()) bar->SetSizeDelta({bar->SizeDelta().x, val});
  }

  Milestone* CreateLevelButton(float heightOffset) {
    auto* source = engine::Resources::Load<engine::ObjectTemplate>(milestoneTemplate);
    engine::ui::RectTransform* parent = content.Get();
    if (!source || !parent) {
      engine::Log::Error("Progress road: no milestone template at '" + milestoneTemplate + "' or no content to put it in");
      return nullptr;
    }
    Milestone* item = engine::Instantiate<Milestone>(*source, &parent->GetGameObject().GetTransform());
    if (item) engine::ui::RectTransform::Of(item->GetGameObject()).SetAnchoredPosition({13, heightOffset});
    return item;
  }

  static float RangeConv(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return (value - oldMin) / (oldMax - oldMin) * (newMax - newMin) + newMin;
  }
  float FilledHeight() const { return m_filled; }

  static const engine::FieldTable<ProgressRoadPanel>& RoadFields() {
    using T = ProgressRoadPanel;
    static const auto table = engine::FieldTable<T>()
                                  .Inherit(OverlayPanel::Fields())
                                  .Add("scrollRect", &T::scrollRect)
                                  .Add("content", &T::content)
                                  .Add("progressImage", &T::progressImage)
                                  .Add("completedProgressImage", &T::completedProgressImage)
                                  .Add("milestoneTemplate", &T::milestoneTemplate)
                                  .Add("cellSize", &T::cellSize)
                                  .Add("otherItemsDist", &T::otherItemsDist)
                                  .Add("startPos", &T::startPos)
                                  .Add("emptyNote", &T::emptyNote);
    return table;
  }

 protected:
  // The bar and the filled part for `all` milestones of which `reached` are behind the player; the
  // part toward the next one is filled only while one is ahead.
  void SetProgress(int all, int reached, bool anyAhead) {
    if (engine::GameObject* note = emptyNote.Get()) note->SetActive(all == 0);
    SetBaseProgress(all);
    const Game::DataManager* data = Game::DataManager::Instance();
    const LevelHallFameData* hallFame = data ? data->LevelHallFameData() : nullptr;
    const float partial = !anyAhead || !hallFame ? 0.0f : hallFame->ProgressValue() * otherItemsDist;
    SetCompletedProgress(Span(reached) + partial);
  }

  // The start flag, then one milestone per item, each initialised by `init`.
  template <class Init>
  void BuildRoad(const std::vector<LevelRewardItem*>& items, Init init) {
    if (Milestone* start = CreateLevelButton(startPos)) {
      init(*start, nullptr);
      spawnedObjects.emplace_back(start);
    }
    float y = startPos;
    for (LevelRewardItem* item : items) {
      y += otherItemsDist + cellSize;
      if (Milestone* milestone = CreateLevelButton(y)) {
        init(*milestone, item);
        spawnedObjects.emplace_back(milestone);
      }
    }
  }

  // The content as tall as the road and more, put where the player's place is in view.
  void ScrollToPlayer(int itemsCount, float scrollLead) {
    engine::ui::RectTransform* rect = content.Get();
    if (!rect) return;
    const float maxHeight = startPos + static_cast<float>(itemsCount) * (otherItemsDist + cellSize);
    rect->SetSizeDelta({rect->SizeDelta().x, maxHeight + 400});
    const float fraction = RangeConv(std::clamp(m_filled - scrollLead, 0.0f, maxHeight), 0, maxHeight, 0, 1);
    rect->SetAnchoredPosition({0, -maxHeight * fraction});
  }

 private:
  float Span(int items) const {
    return cellSize * static_cast<float>(items + 1) + otherItemsDist * static_cast<float>(items);
  }
  float m_filled = 0;
};
