#pragma once
#include "engine/di/Installer.h"

// Binds what the level flow shares with the rest of the game: the progression side it reports
// new levels and pops to (the game data's schedule and hall of fame), the game scene's level
// manager, found again each time the game scene is loaded, and the count of crystals in the air.
class GameplayInstaller : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
