#pragma once
#include <vector>

#include "content/LevelHallFameItem.h"

// The rank-bearing hall-of-fame items, in rank order.
class RanksData : public engine::DataAsset {
 public:
  std::vector<LevelHallFameItem*> m_ranks;
  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
  // Null outside the list.
  LevelHallFameItem* GetRankToIndex(int index) const;
  // -1 when the item is not a rank of the list.
  int GetIndexToRank(const LevelHallFameItem* item) const;
};
