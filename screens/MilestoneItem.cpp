/*
 * Sets up one entry of the road from its reward item: Init picks the badge for the side, fills in
 * the level and badge, then compares the player's stored level with the needed one and ends in
 * SetEnabled or SetDisabled. A null item makes the entry the start flag instead. Both outcomes
 * leave their result in m_reached, which IsReached reports.
 */
#include "screens/MilestoneItem.h"

#include <string>

#include "content/LevelHallFameItem.h"
#include "content/LevelRewardItem.h"
#include "content/PlayerData.h"

namespace UI {

const engine::FieldTable<RankItem>& RankItem::Fields() {
  static const auto table = engine::FieldTable<RankItem>()
                                .Add("flagImage", &RankItem::flagImage)
                                .Add("needLevel", &RankItem::needLevel)
                                .Add("rankLeft", &RankItem::rankLeft)
                                .Add("rankRight", &RankItem::rankRight)
                                .Add("backImage", &RankItem::backImage)
                                .Add("activeSprite", &RankItem::activeSprite)
                                .Add("nonActiveSprite", &RankItem::nonActiveSprite);
  return table;
}

void RankItem::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void RankItem::Init(LevelRewardItem* rewardItem) {
  // Both sides are switched off first, so that at most the chosen badge is visible, even when the
  // entry is set up again.
  for (AchievementRank* side : {rankLeft.Get(), rankRight.Get()})
    if (side) side->GetGameObject().SetActive(false);
  engine::GameObject* level = needLevel ? &needLevel->GetGameObject() : nullptr;
  if (!rewardItem) {
    if (level) level->SetActive(false);
    if (engine::GameObject* flag = flagImage.Get()) flag->SetActive(true);
    if (engine::ui::Image* back = backImage.Get()) back->GetGameObject().SetActive(false);
    // The start has no level to compare, so it counts as reached whatever the player's level is.
    m_reached = true;
    return;
  }
  if (level) level->SetActive(true);
  if (engine::GameObject* flag = flagImage.Get()) flag->SetActive(false);
  // The side comes from the place among siblings: index 1 goes left, index 2 right, index 3 left
  // again. Reordering the children therefore moves the badges.
  const bool odd = GetGameObject().GetTransform().GetSiblingIndex() % 2 == 1;
  m_rank = odd ? rankLeft : rankRight;
  if (AchievementRank* rank = m_rank.Get()) rank->GetGameObject().SetActive(true);
  if (needLevel) needLevel->SetText(std::to_string(rewardItem->NeedLevel()));
  const LevelHallFameItem* step = rewardItem->m_hallFameReward;
  if (AchievementRank* rank = m_rank.Get(); rank && step && step->RankReward()) rank->Init(*step->RankReward());
  // The stored level must be past the needed one: with 10 needed, a stored 10 gives 9 < 10 and
  // stays disabled, while 11 gives 10 and is enabled. This comes after the badge's Init, so
  // SetLocked acts on a badge already filled.
  if (PlayerData::StoredLevel() - 1 < rewardItem->NeedLevel())
    SetDisabled();
  else
    SetEnabled();
}

void RankItem::SetDisabled() {
  m_reached = false;
  if (engine::ui::Image* back = backImage.Get()) back->SetSprite(nonActiveSprite);
  if (needLevel) needLevel->SetColor({1, 1, 1, 0.5f});
  if (AchievementRank* rank = m_rank.Get()) rank->SetLocked();
}

void RankItem::SetEnabled() {
  m_reached = true;
  if (engine::ui::Image* back = backImage.Get()) back->SetSprite(activeSprite);
  if (needLevel) needLevel->SetColor(engine::Color::White());
}

}  // namespace UI
