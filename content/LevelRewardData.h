#pragma once
#include "content/InitializedData.h"

// A reward schedule: what the player gets between levels. Its entries arrive with the reward flow.
class LevelRewardData : public InitializedData {};
