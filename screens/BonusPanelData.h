#pragma once

class LevelBonusItemInfo;
class LevelHallFameItem;

// Hands a prepared bonus level to the game panel through the panel manager's data slot. A record
// whose isOpened is clear starts nothing.
struct BonusPanelData {
  bool isReplay = false;
  bool isRank = false;
  bool isOpened = false;
  LevelBonusItemInfo* levelBonusItemInfo = nullptr;
  LevelHallFameItem* levelHallFameItem = nullptr;
};
