/*
 * Shows one bonus level of the album as an icon and reports clicks on it. Init stores the reward,
 * and Bonus() looks up its level each time through the hall of fame step. The two click methods
 * differ only in the event they raise.
 */
#include "screens/CollectionItem.h"

#include "content/LevelBonusItemInfo.h"
#include "content/LevelHallFameItem.h"
#include "content/LevelRewardItem.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureLibrary.h"

const engine::FieldTable<CollectionItem>& CollectionItem::Fields() {
  static const auto table = engine::FieldTable<CollectionItem>().Add("itemImage", &CollectionItem::itemImage);
  return table;
}

void CollectionItem::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

LevelBonusItemInfo* CollectionItem::Bonus() const {
  return rewardItem && rewardItem->m_hallFameReward ? rewardItem->m_hallFameReward->m_levelBonusItem : nullptr;
}

void CollectionItem::Init(LevelRewardItem* item, std::shared_ptr<RewardButtonController>) {
  rewardItem = item;
  const LevelBonusItemInfo* bonus = Bonus();
  // Without a level or an icon path the image keeps the sprite it already has.
  if (engine::ui::Image* icon = itemImage.Get(); icon && bonus && !bonus->m_iconBonus.empty())
    icon->SetSprite(engine::Sprite::Create(engine::TextureLibrary::Of(engine::Engine::Current()).Load(bonus->m_iconBonus)));
}

void CollectionItem::OnClick() {
  LevelBonusItemInfo* bonus = Bonus();
  // An item without a bonus level ignores the click and leaves its input enabled.
  if (!isInputEnabled || !bonus) return;
  OnButtonClick.Raise(*bonus);
  DisableInput();
}

void CollectionItem::OnAdsClick() {
  LevelBonusItemInfo* bonus = Bonus();
  if (!isInputEnabled || !bonus) return;
  OnRewardClick.Raise(*bonus);
  // Input is turned off after the event, so a further click raises nothing until it is enabled
  // again.
  DisableInput();
}
