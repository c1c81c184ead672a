#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteField.h"
#include "engine/ui/Text.h"
#include "screens/CollectionItem.h"
#include "ui_framework/AdsButton.h"

// An album cell of a simple reached but not saved: a rewarded advertisement saves it, the cell takes
// the saved look and the simple is played.
class SimpleCollectionItemAds : public CollectionItem {
 public:
  engine::Ref<AdsButton> buttonController;
  engine::Ref<engine::ui::Image> backgroundImage;
  std::shared_ptr<engine::Sprite> simpleBackgroundSprite;
  engine::Ref<engine::GameObject> adsButton;
  engine::Ref<engine::ui::Text> bonusNameText;

  void Init(LevelRewardItem* item, std::shared_ptr<RewardButtonController> rewardButtonController) override;
  // The advertisement was watched to the end.
  void AdReward();
  void SetSimpleGraphic();

  static const engine::FieldTable<SimpleCollectionItemAds>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
};
