/*
 * Hands out the installed sound player, or a shared silent one when none is set.
 */
#include "gameplay/LevelSounds.h"

std::unique_ptr<ILevelSounds> LevelSounds::player;

ILevelSounds& LevelSounds::Current() {
  static ILevelSounds silent;
  return player ? *player : silent;
}

void LevelSounds::SetPlayer(std::unique_ptr<ILevelSounds> next) { player = std::move(next); }
