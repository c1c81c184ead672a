#pragma once
#include "screens/RankCollectionItem.h"

// A rank still ahead: its badge toned grey and the level that reaches it.
class RankCollectionItemLocked : public RankCollectionItem {
 public:
  void Init(LevelRewardItem* rankCollectionItem) override;
  void Highlight() override;
  void StopHighlight() override;
};
