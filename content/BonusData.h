#pragma once
#include <vector>

#include "content/RecentRing.h"
#include "engine/core/DataAsset.h"

class LevelBonusItemInfo;

// The pool of bonus levels a schedule draws from, without repeating one of the last ten.
//   {"type": "BonusData", "fields": {"m_levelBonusRewardItems": ["<LevelBonusItemInfo>", ...]}}
class BonusData : public engine::DataAsset {
 public:
  std::vector<LevelBonusItemInfo*> m_levelBonusRewardItems;
  RecentRing m_lastLevelVariantID;

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
  // Null only for an empty pool.
  LevelBonusItemInfo* GetRandomLevelBonus();
};
