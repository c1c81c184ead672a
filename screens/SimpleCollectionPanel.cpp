/*
 * Builds the album from three lists of the reward schedule and handles the ways out of it. Each
 * cell is spawned, wired to the panel and put into collectionGroup, which becomes a row as soon as
 * it holds itemAmount cells. That group carries over from one list to the next, so the lists have
 * to be processed in album order and the last partial row flushed at the end. The scroll position
 * and the replay flag are static, so they outlast the panel and are there when the album is next
 * opened.
 */
#include "screens/SimpleCollectionPanel.h"

#include <string>

#include "content/DataManager.h"
#include "content/LevelRewardData.h"
#include "content/LevelRewardItem.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Operations.h"
#include "screens/CollectionItem.h"
#include "screens/CollectionItemGroup.h"
#include "screens/RewardButtonController.h"

const engine::FieldTable<SimpleCollectionPanel>& SimpleCollectionPanel::Fields() {
  using T = SimpleCollectionPanel;
  static const auto table = engine::FieldTable<T>()
                                .Inherit(OverlayPanel::Fields())
                                .Add("content", &T::content)
                                .Add("collectionItem", &T::collectionItem)
                                .Add("collectionItemAds", &T::collectionItemAds)
                                .Add("collectionItemLocked", &T::collectionItemLocked)
                                .Add("emptyCollectionItem", &T::emptyCollectionItem)
                                .Add("collectionItemGroup", &T::collectionItemGroup)
                                .Add("scrollRect", &T::scrollRect)
                                .Add("itemAmount", &T::itemAmount)
                                .Add("openedSimplesText", &T::openedSimplesText)
                                .Add("emptyNote", &T::emptyNote);
  return table;
}

void SimpleCollectionPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
  // AddObjectToGroup closes a row when the count equals itemAmount after a push. That count is at
  // least 1, so a value of 0 or less would never match and no row would be completed.
  if (itemAmount < 1) {
    engine::Log::Warning("SimpleCollectionPanel: itemAmount " + std::to_string(itemAmount) + " is below 1; rows of 1 are used");
    itemAmount = 1;
  }
}

void SimpleCollectionPanel::Init() {
  OverlayPanel::Init();
  // Must exist before the cells are built, since each one receives it in its Init.
  rewardButtonController = std::make_shared<RewardButtonController>();
  InitCollectionPanel();
}

// Puts the new object under content at once, rows and cells alike. A null result means that the
// template or the content is missing, and callers have to test for it.
engine::GameObject* SimpleCollectionPanel::Spawn(const std::string& templatePath) {
  auto* source = engine::Resources::Load<engine::ObjectTemplate>(templatePath);
  engine::ui::RectTransform* parent = content.Get();
  if (!source || !parent) {
    engine::Log::Error("Album: no template at '" + templatePath + "' or no content to put it in");
    return nullptr;
  }
  return source->Instantiate(&parent->GetGameObject().GetTransform());
}

void SimpleCollectionPanel::InitCollectionPanel() {
  const Game::DataManager* data = Game::DataManager::Instance();
  LevelRewardData* schedule = data ? data->LevelRewardData() : nullptr;
  if (!schedule) return;
  std::vector<LevelRewardItem*> saved = schedule->GetSaveHallFameDataReward();
  std::vector<LevelRewardItem*> unsaved = schedule->GetUnSaveHallFameDataReward();
  std::vector<LevelRewardItem*> closed = schedule->GetCloseHallFameDataReward();
  // the album ends at the last rank: simples beyond it are neither shown nor counted
  const LevelRewardItem* lastRank = schedule->GetLastRankHallFameReward();
  // With no last rank the limit is 0, so every simple that needs a level above 0 is dropped.
  const int maxLevel = lastRank ? lastRank->NeedLevel() : 0;
  // The loop goes over pointers so that the three lists themselves are trimmed; a loop over copies
  // would leave them unchanged. It has to come before the counts below.
  for (std::vector<LevelRewardItem*>* group : {&saved, &unsaved, &closed})
    std::erase_if(*group, [maxLevel](const LevelRewardItem* item) { return item->NeedLevel() > maxLevel; });
  // Opened means reached, whether saved or not. With 4 saved, 2 unsaved and 6 closed the text
  // reads "6/12".
  const std::size_t opened = saved.size() + unsaved.size();
  if (engine::ui::Text* text = openedSimplesText.Get())
    text->SetText(std::to_string(opened) + "/" + std::to_string(opened + closed.size()));
  if (engine::GameObject* note = emptyNote.Get()) note->SetActive(opened + closed.size() == 0);
  if (engine::ui::ScrollRect* scroll = scrollRect.Get()) {
    // Limits and inertia are off while the content is still without its final layout; SettleScroll
    // turns both back on.
    scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
  }
  // A row may mix kinds: with 4 saved and 2 unsaved in rows of 3, the second row holds one saved
  // cell and two ad cells. Swapping these calls would change both the rows and the order of
  // Cells().
  CreateSimpleButtons(saved, collectionItem, CollectionItemType::Simple);
  CreateSimpleButtons(unsaved, collectionItemAds, CollectionItemType::Ads);
  CreateSimpleButtons(closed, collectionItemLocked, CollectionItemType::Locked);
  SpawnLastGroup();
  if (engine::ui::RectTransform* rect = content.Get(); rect && contentPosition != glm::vec2(0, 0))
    rect->SetAnchoredPosition(contentPosition);
  // Started last, after the remembered position has been set, so that its short wait covers the
  // layout of that content.
  engine::StartRoutine(*this, SettleScroll(engine::Ref<SimpleCollectionPanel>(this)));
}

// The rows take their places in the next layout pass; until then the view must not pull the
// remembered position back.
engine::Routine SimpleCollectionPanel::SettleScroll(engine::Ref<SimpleCollectionPanel> self) {
  co_await engine::WaitSeconds(0.05);
  // The panel may have gone during the wait, so the Ref is tested before the scroll view is
  // touched. As a static routine it has no this to rely on.
  if (!self) co_return;
  if (engine::ui::ScrollRect* scroll = self->scrollRect.Get()) {
    scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Elastic);
    scroll->SetInertia(true);
  }
}

void SimpleCollectionPanel::CreateSimpleButtons(const std::vector<LevelRewardItem*>& items, const std::string& templatePath,
                                                CollectionItemType type) {
  engine::Ref<SimpleCollectionPanel> self(this);
  for (LevelRewardItem* item : items) {
    engine::GameObject* object = Spawn(templatePath);
    // The same template serves the whole list, so one failure ends this list; the calls for the
    // other kinds still run.
    if (!object) return;
    // An object without a CollectionItem still takes its place in the row, but it gets no handlers
    // and is missing from Cells().
    if (auto* cell = object->GetComponent<CollectionItem>()) {
      cell->Init(item, rewardButtonController);
      cell->OnButtonClick.Subscribe([self](LevelBonusItemInfo& info) { if (self) self->OnBonusClick(info); });
      cell->OnRewardClick.Subscribe([self](LevelBonusItemInfo& info) { if (self) self->OnRewardClick(info); });
      m_cells.emplace_back(cell);
    }
    AddObjectToGroup(*object, type);
  }
}

// Returns a row only if it carries a CollectionItemGroup, so SpawnLastGroup can use that component
// without a test. Just these rows enter m_rows.
engine::GameObject* SimpleCollectionPanel::SpawnRow(const std::vector<CollectionGroup>& cells) {
  engine::GameObject* row = Spawn(collectionItemGroup);
  auto* group = row ? row->GetComponent<CollectionItemGroup>() : nullptr;
  if (!group) {
    engine::Log::Error("Album: the row template '" + collectionItemGroup + "' has no CollectionItemGroup");
    return nullptr;
  }
  group->Init(cells);
  m_rows.emplace_back(row);
  return row;
}

void SimpleCollectionPanel::AddObjectToGroup(engine::GameObject& object, CollectionItemType itemType) {
  collectionGroup.push_back({itemType, engine::Ref<engine::GameObject>(&object)});
  if (static_cast<int>(collectionGroup.size()) != itemAmount) return;
  SpawnRow(collectionGroup);
  // Cleared even if the row could not be made, so the next cell starts a new group and the count
  // cannot run past itemAmount.
  collectionGroup.clear();
}

// With 7 cells in rows of 3, one cell is left over and two fillers are added. An empty group means
// that the last row came out full, or that there were no cells, and no row is made.
void SimpleCollectionPanel::SpawnLastGroup() {
  if (collectionGroup.empty()) return;
  const int missing = itemAmount - static_cast<int>(collectionGroup.size());
  if (engine::GameObject* row = SpawnRow(collectionGroup)) {
    auto* group = row->GetComponent<CollectionItemGroup>();
    for (int i = 0; i < missing; ++i)
      if (engine::GameObject* empty = Spawn(emptyCollectionItem)) group->AddEmpty(*empty);
  }
  collectionGroup.clear();
}

void SimpleCollectionPanel::OnBonusClick(LevelBonusItemInfo& levelBonusItemInfo) {
  if (IsClosing()) return;
  // Read before the panel starts to close, while the content still stands where the player left
  // it.
  if (engine::ui::RectTransform* rect = content.Get()) contentPosition = rect->AnchoredPosition();
  SaveBonusDataAndClose(levelBonusItemInfo);
}

void SimpleCollectionPanel::OnRewardClick(LevelBonusItemInfo& levelBonusItemInfo) {
  if (IsClosing()) return;
  SaveBonusDataAndClose(levelBonusItemInfo);
}

void SimpleCollectionPanel::SaveBonusDataAndClose(LevelBonusItemInfo& levelBonusItemInfo) {
  ReplayBonusAndClose(levelBonusItemInfo, isBonusSpawned);
}

// the replay the album started (if any) has ended: the normal level comes back, and the album opens
// at its top next time
void SimpleCollectionPanel::CloseButton() {
  // The position is reset only when CloseAfterReplay returns true; otherwise the remembered place
  // is kept.
  if (CloseAfterReplay(isBonusSpawned)) contentPosition = {0, 0};
}

void SimpleCollectionPanel::RegisterOperations() {
  // Operations are registered under this string, so renaming the method does not change the name
  // they are found by.
  engine::Operations::Register<SimpleCollectionPanel>("CloseButton", [](SimpleCollectionPanel& p) { p.CloseButton(); });
}
