/*
 * Fills a hall-of-fame item from its data fields and keeps its saved and shown flags in
 * SaveService; the bool members only mirror the last value read or written.
 */
#include "content/LevelHallFameItem.h"

#include "core/SaveService.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"

void LevelHallFameItem::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  m_levelBonusItem = context.Asset<LevelBonusItemInfo>(fields, "m_levelBonusItem");
  // Without this block the rank keeps its defaults, and the empty icon makes RankReward() return
  // null.
  if (!fields.Has("m_rankReward")) return;
  const engine::FieldReader rank = fields.Child("m_rankReward");
  rank.Read("m_nameRank", m_rankReward.m_nameRank);
  rank.Read("m_iconRank", m_rankReward.m_iconRank);
  rank.Read("m_iconRankWithoutStars", m_rankReward.m_iconRankWithoutStars);
  rank.Read("m_colorBackground", m_rankReward.m_colorBackground);
}

bool LevelHallFameItem::IsSave() {
  m_isSave = SaveService::GetBool(Key(KEY_SAVE), false);
  return m_isSave;
}

bool LevelHallFameItem::IsShown() {
  m_isShown = SaveService::GetBool(Key(KEY_SHOWN), false);
  return m_isShown;
}

void LevelHallFameItem::Save() {
  // Both flags are needed for GetSaveHallFameDataReward to list the item.
  Shown();
  m_isSave = true;
  SaveService::SaveBool(Key(KEY_SAVE), true);
}

void LevelHallFameItem::Shown() {
  m_isShown = true;
  SaveService::SaveBool(Key(KEY_SHOWN), true);
}
