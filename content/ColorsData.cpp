/*
 * Loads a list of colour sets and draws one at random, keeping no record of earlier draws, so the
 * same set can come twice running.
 */
#include "content/ColorsData.h"

#include "content/LevelColorsItemInfo.h"
#include "content/PickRandom.h"
#include "engine/core/ObjectReadContext.h"

void ColorsData::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  m_levelColorsRewardItems = context.AssetList<LevelColorsItemInfo>(fields, "m_levelColorsRewardItems");
}

LevelColorsItemInfo* ColorsData::GetRandomColor() const {
  return m_levelColorsRewardItems.empty() ? nullptr : PickRandom(m_levelColorsRewardItems);
}
