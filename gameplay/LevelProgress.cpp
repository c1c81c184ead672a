#include "gameplay/LevelProgress.h"

std::unique_ptr<ILevelProgress> LevelProgress::installed;

ILevelProgress& LevelProgress::Current() {
  static ILevelProgress none;
  return installed ? *installed : none;
}

void LevelProgress::Set(std::unique_ptr<ILevelProgress> progress) { installed = std::move(progress); }
