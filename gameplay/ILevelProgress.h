#pragma once

// What the level flow tells the progression side (reward schedule, hall of fame) and asks of the
// panels. The container hands out the game data's (DataLevelProgress), which reports no panel
// animation; tests may hand a spy to the level manager instead.
class ILevelProgress {
 public:
  virtual ~ILevelProgress() = default;
  // The reward schedule hears that a new single level starts.
  virtual void NowSingleLevelReward() {}
  // The hall-of-fame queue moves on by one level.
  virtual void HallFameNextLevel() {}
  // One pop of the current session counts toward the hall-of-fame progress.
  virtual void OnProgressSession() {}
  // While a panel animates, the new-level interstitial waits.
  virtual bool IsPanelAnimating() const { return false; }
};
