#pragma once
#include <memory>

#include "gameplay/ILevelProgress.h"

// Where the level flow reaches the progression side; see ILevelProgress.
class LevelProgress {
 public:
  static ILevelProgress& Current();
  // Null restores the default: the game data's reward schedule and hall of fame.
  static void Set(std::unique_ptr<ILevelProgress> progress);

 private:
  static std::unique_ptr<ILevelProgress> installed;
};
