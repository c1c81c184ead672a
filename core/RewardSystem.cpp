/*
 * Draws one reward at random in proportion to the weights: it sums them, picks a point in that
 * total and walks the list until the running sum passes the point.
 */
#include "core/RewardSystem.h"

#include "core/RewardItemConfig.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"

namespace Vantorel::Core {

RewardSystem::RewardSystem(std::vector<RewardItemConfig*> configs) : rewardItemConfigs(std::move(configs)) {}

float RewardSystem::RandomPoint(float total) { return engine::Random::Range(0.0f, total); }

RewardItemBase* RewardSystem::GetRewardItem() {
  CheckWeights();
  float total = 0;
  for (const RewardItemConfig* config : rewardItemConfigs)
    if (config) total += config->weightToDrop;
  const float point = RandomPoint(total);
  float sum = 0;
  for (const RewardItemConfig* config : rewardItemConfigs) {
    if (!config) continue;
    sum += config->weightToDrop;
    // With weights 1 and 3, point 0.5 picks the first entry and 2.5 the second. A zero weight
    // leaves the sum unchanged, so that entry is never picked here.
    if (point < sum) {
      if (config->rewardItemBase) return config->rewardItemBase;
      break;
    }
  }
  // Reached when the list is empty, all weights are zero or the drawn entry has no reward; the
  // last entry then stands in.
  engine::Log::Warning("!!!!!! Was not current found!!!!!!");
  if (rewardItemConfigs.empty() || !rewardItemConfigs.back()) return nullptr;
  return rewardItemConfigs.back()->rewardItemBase;
}

}  // namespace Vantorel::Core
