#pragma once
#include "content/InitializedData.h"

class LevelHallFameItem;

// The hall-of-fame track of collectible simples: the reward that ended the previous stretch and the
// one at the end of the current stretch.
class LevelHallFameData : public InitializedData {
 public:
  LevelHallFameItem* PrevLevelHallFameItem() const { return m_prevLevelHallFameItem; }
  LevelHallFameItem* NextLevelHallFameItem() const { return m_nextLevelHallFameItem; }

  LevelHallFameItem* m_prevLevelHallFameItem = nullptr;
  LevelHallFameItem* m_nextLevelHallFameItem = nullptr;
};
