#pragma once
#include <vector>

#include "engine/core/DataAsset.h"

class LevelColorsItemInfo;

// The pool of colour sets a schedule draws from.
//   {"type": "ColorsData", "fields": {"m_levelColorsRewardItems": ["<LevelColorsItemInfo>", ...]}}
class ColorsData : public engine::DataAsset {
 public:
  std::vector<LevelColorsItemInfo*> m_levelColorsRewardItems;

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
  // Null only for an empty pool.
  LevelColorsItemInfo* GetRandomColor() const;
};
