#pragma once
#include "engine/core/DataAsset.h"

namespace Vantorel::Core {

class RewardItemBase;

// One entry of a weighted reward list. An entry may have no reward.
class RewardItemConfig : public engine::DataAsset {
 public:
  RewardItemBase* rewardItemBase = nullptr;  // an asset of the database, which outlives this entry
  float weightToDrop = 0;

  // "rewardItemBase" is the resource path of the reward; "weightToDrop" a number >= 0.
  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
};

}  // namespace Vantorel::Core
