#pragma once
#include "engine/di/Installer.h"

// Binds the game's panel manager, one for the run, made at once, under its own type and its
// interfaces, so the container initialises it once and ticks it every frame.
class GameUIInstaller : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
