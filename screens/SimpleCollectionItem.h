#pragma once
#include "engine/ui/Text.h"
#include "screens/CollectionItem.h"
#include "ui_framework/ButtonController.h"

// An album cell of a saved simple: its toy and name; a tap plays it again.
class SimpleCollectionItem : public CollectionItem {
 public:
  engine::Ref<engine::ui::Text> bonusNameText;
  engine::Ref<Vantorel::Core::Ui::ButtonController> buttonController;

  void Init(LevelRewardItem* item, std::shared_ptr<RewardButtonController> rewardButtonController) override;

  static const engine::FieldTable<SimpleCollectionItem>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
};
