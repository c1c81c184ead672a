#pragma once
#include "core/RewardType.h"
#include "engine/core/DataAsset.h"

namespace Vantorel::Core {

// A reward: what kind and how many.
class RewardItemBase : public engine::DataAsset {
 public:
  RewardType rewardType = RewardType::None;
  unsigned int count = 1;

  // "rewardType" is the number (0-3) or the name ("Soft"); "count" is a whole number >= 0.
  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
};

}  // namespace Vantorel::Core
