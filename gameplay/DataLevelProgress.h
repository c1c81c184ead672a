#pragma once
#include "gameplay/ILevelProgress.h"

// The game's own progression side: the active reward schedule and the hall of fame of the game
// data, asked afresh at every call because the active schedule follows the remote settings.
class DataLevelProgress : public ILevelProgress {
 public:
  void NowSingleLevelReward() override;
  void HallFameNextLevel() override;
  void OnProgressSession() override;
};
