#pragma once
#include <vector>

#include "engine/core/DataAsset.h"

namespace Vantorel::Core {

class RewardItemConfig;

// A weighted reward list, as authored.
class RewardConfig : public engine::DataAsset {
 public:
  std::vector<RewardItemConfig*> rewardItemConfigs;

  // "rewardItemConfigs": the resource paths of the entries, in draw order.
  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  // Makes the three reward asset types known to asset files.
  static void RegisterAssetTypes();
};

}  // namespace Vantorel::Core
