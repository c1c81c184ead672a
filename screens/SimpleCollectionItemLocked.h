#pragma once
#include "engine/ui/Text.h"
#include "screens/CollectionItem.h"

// An album cell of a simple still ahead: its toy toned, with the level that reaches it.
class SimpleCollectionItemLocked : public CollectionItem {
 public:
  engine::Ref<engine::ui::Text> lvlText;

  void Init(LevelRewardItem* item, std::shared_ptr<RewardButtonController> rewardButtonController) override;

  static const engine::FieldTable<SimpleCollectionItemLocked>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
};
