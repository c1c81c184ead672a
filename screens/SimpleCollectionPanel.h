#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/async/Routine.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/CollectionGroup.h"
#include "screens/OverlayPanel.h"

class CollectionItem;
class LevelBonusItemInfo;
class LevelRewardItem;
class RewardButtonController;

// The album of simples, in rows of `itemAmount` cells: the saved ones first, then the ones reached
// but not saved (an advertisement saves one), then the ones ahead with their level; the last row is
// filled up with empty cells. Tapping a saved simple (or saving one) plays its bonus level again:
// the album hands it to the game panel and lifts away, and opens again where it was scrolled to.
class SimpleCollectionPanel : public OverlayPanel {
 public:
  // A replay was started from the album; closing it normally afterwards brings the normal level back.
  static inline bool isBonusSpawned = false;
  // Where the album was scrolled to when a replay left it; zero: the top.
  static inline glm::vec2 contentPosition{0, 0};

  engine::Ref<engine::ui::RectTransform> content;
  std::string collectionItem;        // object templates of the cells, asset paths
  std::string collectionItemAds;
  std::string collectionItemLocked;
  std::string emptyCollectionItem;
  std::string collectionItemGroup;   // the row
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  int itemAmount = 3;
  engine::Ref<engine::ui::Text> openedSimplesText;
  // A line on the card for an album with no simple in it (the hall of fame switched off).
  engine::Ref<engine::GameObject> emptyNote;
  std::vector<CollectionGroup> collectionGroup;
  std::shared_ptr<RewardButtonController> rewardButtonController;

  void Init() override;
  void InitCollectionPanel();
  void CloseButton();
  void CreateSimpleButtons(const std::vector<LevelRewardItem*>& items, const std::string& templatePath, CollectionItemType type);
  void AddObjectToGroup(engine::GameObject& object, CollectionItemType itemType);
  void SpawnLastGroup();
  void OnBonusClick(LevelBonusItemInfo& levelBonusItemInfo);
  void OnRewardClick(LevelBonusItemInfo& levelBonusItemInfo);
  void SaveBonusDataAndClose(LevelBonusItemInfo& levelBonusItemInfo);

  // The cells in album order, the rows' empty fillers left out.
  const std::vector<engine::Ref<CollectionItem>>& Cells() const { return m_cells; }
  // The rows made, in order.
  const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return m_rows; }

  static void RegisterOperations();
  static const engine::FieldTable<SimpleCollectionPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  engine::GameObject* Spawn(const std::string& templatePath);
  engine::GameObject* SpawnRow(const std::vector<CollectionGroup>& cells);
  static engine::Routine SettleScroll(engine::Ref<SimpleCollectionPanel> self);

  std::vector<engine::Ref<CollectionItem>> m_cells;
  std::vector<engine::Ref<engine::GameObject>> m_rows;
};
