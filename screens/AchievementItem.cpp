/*
 * Shows one entry of the achievement list, either a reward with its needed level, rank badge and
 * bonus card, or a plain flag when there is no reward. Init fills the parts first and then
 * compares the stored level with the needed one to choose the enabled or disabled look. Taps on
 * the bonus card are passed on to this item's OnBonusClick.
 */
#include "screens/AchievementItem.h"

#include <string>

#include "content/LevelHallFameItem.h"
#include "content/LevelRewardItem.h"
#include "content/PlayerData.h"

using Vantorel::Core::Ui::AnimType;

const engine::FieldTable<AchievementItem>& AchievementItem::Fields() {
  using T = AchievementItem;
  static const auto table = engine::FieldTable<T>()
                                .Add("animationComponent", &T::animationComponent)
                                .Add("flagImage", &T::flagImage)
                                .Add("needLevel", &T::needLevel)
                                .Add("rank", &T::rank)
                                .Add("bonus", &T::bonus)
                                .Add("backImage", &T::backImage)
                                .Add("activeSprite", &T::activeSprite)
                                .Add("nonActiveSprite", &T::nonActiveSprite);
  return table;
}

void AchievementItem::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void AchievementItem::Init(LevelRewardItem* rewardItem) {
  engine::GameObject* level = needLevel ? &needLevel->GetGameObject() : nullptr;
  AchievementRank* badge = rank.Get();
  AchievementBonus* card = bonus.Get();
  // Without a reward only the flag stays visible, and the entry counts as reached, with no level
  // to compare.
  if (!rewardItem) {
    for (engine::GameObject* part : {level, badge ? &badge->GetGameObject() : nullptr, card ? &card->GetGameObject() : nullptr})
      if (part) part->SetActive(false);
    if (engine::ui::Image* back = backImage.Get()) back->GetGameObject().SetActive(false);
    if (engine::GameObject* flag = flagImage.Get()) flag->SetActive(true);
    m_reached = true;
    return;
  }
  if (auto* animation = animationComponent.Get()) animation->PlayByType(AnimType::Show, nullptr);
  if (level) level->SetActive(true);
  if (engine::GameObject* flag = flagImage.Get()) flag->SetActive(false);
  if (needLevel) needLevel->SetText(std::to_string(rewardItem->NeedLevel()));
  const LevelHallFameItem* step = rewardItem->m_hallFameReward;
  const LevelHallFameItem::RankItem* rankReward = step ? step->RankReward() : nullptr;
  if (badge) {
    // The badge and the card are switched separately, so a step may show both, one or neither; a
    // reward without a hall of fame step hides both.
    badge->GetGameObject().SetActive(rankReward != nullptr);
    if (rankReward) badge->Init(*rankReward);
  }
  if (card) {
    card->GetGameObject().SetActive(step && step->m_levelBonusItem);
    // Runs even without a bonus, so that an item bound by an earlier Init is replaced by null and
    // a tap raises nothing.
    card->Init(step ? step->m_levelBonusItem : nullptr);
    // Init may run again with another reward. The flag keeps the subscription to a single one, so
    // that a tap is not reported twice.
    if (!m_cardHeard) {
      m_cardHeard = true;
      engine::Ref<AchievementItem> self(this);
      card->OnClick.Subscribe([self](LevelBonusItemInfo& info) { if (self) self->OnBonusClick(info); });
    }
  }
  // The stored level must be past the needed one: with a needed level of 10, a stored 10 gives 9 <
  // 10 and stays disabled, while 11 gives 10 < 10 and is enabled. This has to follow the card's
  // Init, which would otherwise undo the lock.
  if (PlayerData::StoredLevel() - 1 < rewardItem->NeedLevel())
    SetDisabled();
  else
    SetEnabled();
}

void AchievementItem::SetDisabled() {
  m_reached = false;
  if (engine::ui::Image* back = backImage.Get()) back->SetSprite(nonActiveSprite);
  // White at half opacity fades the level text; SetEnabled restores the full white, so the same
  // item can change state.
  if (needLevel) needLevel->SetColor({1, 1, 1, 0.5f});
  if (AchievementBonus* card = bonus.Get()) card->SetLocked();
  if (AchievementRank* badge = rank.Get()) badge->SetLocked();
}

void AchievementItem::SetEnabled() {
  m_reached = true;
  if (engine::ui::Image* back = backImage.Get()) back->SetSprite(activeSprite);
  if (needLevel) needLevel->SetColor(engine::Color::White());
}
