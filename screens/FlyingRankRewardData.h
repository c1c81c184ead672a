#pragma once
#include "content/LevelHallFameItem.h"

// Hands a newly won rank to the flying rank overlay through the panel manager's data slot.
struct FlyingRankRewardData {
  LevelHallFameItem::RankItem rankItem;
};
