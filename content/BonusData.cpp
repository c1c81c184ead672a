/*
 * Draws a random bonus level from the pool, passing over those whose asset ids are still in the
 * ring of recent draws.
 */
#include "content/BonusData.h"

#include "content/LevelBonusItemInfo.h"
#include "content/PickRandom.h"
#include "engine/core/ObjectReadContext.h"

void BonusData::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  m_levelBonusRewardItems = context.AssetList<LevelBonusItemInfo>(fields, "m_levelBonusRewardItems");
}

LevelBonusItemInfo* BonusData::GetRandomLevelBonus() {
  std::vector<LevelBonusItemInfo*> fresh;
  for (LevelBonusItemInfo* bonus : m_levelBonusRewardItems)
    if (!m_lastLevelVariantID.Contains(bonus->AssetId())) fresh.push_back(bonus);
  // With every id in the ring, the draw uses the whole pool and records nothing.
  if (fresh.empty()) return m_levelBonusRewardItems.empty() ? nullptr : PickRandom(m_levelBonusRewardItems);
  LevelBonusItemInfo* bonus = PickRandom(fresh);
  m_lastLevelVariantID.Record(bonus->AssetId());
  return bonus;
}
