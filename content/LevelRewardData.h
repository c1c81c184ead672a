#pragma once
#include "content/InitializedData.h"

// A reward schedule: what the player gets between levels. Its entries arrive with the reward flow;
// until then a schedule has an empty list that it has never run past.
class LevelRewardData : public InitializedData {
 public:
  virtual bool IsEndListBaseLevelReward() const { return false; }
};
