#pragma once
#include <string>

#include "engine/core/DataAsset.h"

// One collectible simple of the hall of fame, possibly granting a rank.
class LevelHallFameItem : public engine::DataAsset {
 public:
  std::string m_nameRank;
  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
};
