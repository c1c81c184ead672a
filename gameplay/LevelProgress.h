#pragma once
#include <memory>

#include "gameplay/ILevelProgress.h"

// Where the level flow reaches the progression side; see ILevelProgress.
class LevelProgress {
 public:
  static ILevelProgress& Current();
  // Null restores the default that does nothing.
  static void Set(std::unique_ptr<ILevelProgress> progress);

 private:
  static std::unique_ptr<ILevelProgress> installed;
};
