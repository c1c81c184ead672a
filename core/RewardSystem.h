#pragma once
#include <vector>

namespace Vantorel::Core {

class RewardItemBase;
class RewardItemConfig;

// Draws one reward from a list, each entry with a chance proportional to its weight.
class RewardSystem {
 public:
  explicit RewardSystem(std::vector<RewardItemConfig*> rewardItemConfigs);
  virtual ~RewardSystem() = default;

  // Null only when the list is empty or its last entry has no reward.
  RewardItemBase* GetRewardItem();

 protected:
  // Runs before every draw; a subclass may adjust the weights here.
  virtual void CheckWeights() {}
  // A uniform point in [0, total], both ends included.
  virtual float RandomPoint(float total);

  std::vector<RewardItemConfig*> rewardItemConfigs;
};

}  // namespace Vantorel::Core
