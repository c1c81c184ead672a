/*
 * Loads the ordered rank list and converts both ways between a rank and its index. PlayerData
 * stores that index, so reordering the asset list changes which rank a saved number means.
 */
#include "content/RanksData.h"

#include <algorithm>

#include "engine/core/ObjectReadContext.h"

void RanksData::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  m_ranks = context.AssetList<LevelHallFameItem>(fields, "m_ranks");
}

LevelHallFameItem* RanksData::GetRankToIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_ranks.size())) return nullptr;
  return m_ranks[static_cast<size_t>(index)];
}

int RanksData::GetIndexToRank(const LevelHallFameItem* item) const {
  auto it = std::find(m_ranks.begin(), m_ranks.end(), item);
  return it == m_ranks.end() ? -1 : static_cast<int>(it - m_ranks.begin());
}
