#include "core/RewardItemConfig.h"

#include <cmath>

#include "core/RewardItemBase.h"
#include "engine/core/ObjectReadContext.h"

namespace Vantorel::Core {

void RewardItemConfig::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  rewardItemBase = context.Asset<RewardItemBase>(fields, "rewardItemBase");
  // A negative weight would let a later entry be drawn below its share, or never.
  if (fields.Read("weightToDrop", weightToDrop) && !(weightToDrop >= 0 && std::isfinite(weightToDrop)))
    fields.Fail("weightToDrop", "must be a number >= 0");
}

}  // namespace Vantorel::Core
