/*
 * Loads a reward list as references to entry assets, keeping their authored order, and registers
 * the asset types that such a list is made of.
 */
#include "core/RewardConfig.h"

#include "core/RewardItemBase.h"
#include "core/RewardItemConfig.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace Vantorel::Core {

void RewardConfig::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  rewardItemConfigs = context.AssetList<RewardItemConfig>(fields, "rewardItemConfigs");
}

// These names carry no namespace prefix, unlike those of the core managers, and must match the
// type text in asset files.
void RewardConfig::RegisterAssetTypes() {
  engine::TypeRegistry::RegisterAsset<RewardItemBase>("RewardItemBase");
  engine::TypeRegistry::RegisterAsset<RewardItemConfig>("RewardItemConfig");
  engine::TypeRegistry::RegisterAsset<RewardConfig>("RewardConfig");
}

}  // namespace Vantorel::Core
