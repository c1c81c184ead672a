#pragma once

// What the level flow tells the progression side (reward schedule, hall of fame) and asks of the
// panels. Those modules install their own at start-up; the default does nothing and reports no
// panel animation, so a level runs on its own in tests and in the bot.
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
