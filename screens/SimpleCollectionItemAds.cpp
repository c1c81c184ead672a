/*
 * Sets up a cell whose simple is saved by watching an ad. Init gives AdReward to the ads button as
 * its reward callback; AdReward then saves the simple, switches the cell to the saved look and
 * reports the click.
 */
#include "screens/SimpleCollectionItemAds.h"

#include "content/LevelBonusItemInfo.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardItem.h"
#include "publisher/TesseraAdsType.h"
#include "screens/RewardButtonController.h"

const engine::FieldTable<SimpleCollectionItemAds>& SimpleCollectionItemAds::Fields() {
  using T = SimpleCollectionItemAds;
  static const auto table = engine::FieldTable<T>()
                                .Inherit(CollectionItem::Fields())
                                .Add("buttonController", &T::buttonController)
                                .Add("backgroundImage", &T::backgroundImage)
                                .Add("simpleBackgroundSprite", &T::simpleBackgroundSprite)
                                .Add("adsButton", &T::adsButton)
                                .Add("bonusNameText", &T::bonusNameText);
  return table;
}

void SimpleCollectionItemAds::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void SimpleCollectionItemAds::Init(LevelRewardItem* item, std::shared_ptr<RewardButtonController> rewardButtonController) {
  // Passed as a copy, not moved, because the button setup below still needs the controller.
  CollectionItem::Init(item, rewardButtonController);
  if (engine::ui::Text* name = bonusNameText.Get(); name && Bonus()) name->SetText(Bonus()->levelName);
  if (AdsButton* button = buttonController.Get()) {
    engine::Ref<SimpleCollectionItemAds> self(this);
    button->Init([self] { if (self) self->AdReward(); }, rewardButtonController, TesseraAdsType::RewardSingleReward,
                 rewardButtonController);
  }
}

// The save comes before OnAdsClick, so whoever reacts to the click finds the simple already saved.
// With no hall of fame reward nothing is saved, yet the look changes and the click is still
// reported.
void SimpleCollectionItemAds::AdReward() {
  if (!isInputEnabled) return;
  if (rewardItem && rewardItem->m_hallFameReward) rewardItem->m_hallFameReward->Save();
  SetSimpleGraphic();
  OnAdsClick();
}

// Without a sprite the present background stays, but the ad badge is hidden either way.
void SimpleCollectionItemAds::SetSimpleGraphic() {
  if (engine::ui::Image* background = backgroundImage.Get(); background && simpleBackgroundSprite)
    background->SetSprite(simpleBackgroundSprite);
  if (engine::GameObject* badge = adsButton.Get()) badge->SetActive(false);
}
