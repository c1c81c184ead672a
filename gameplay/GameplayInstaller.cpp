/*
 * Callers depend on ILevelProgress, not on the class behind it; the level manager is a scene
 * component, so the container looks it up.
 */
#include "gameplay/GameplayInstaller.h"

#include "engine/di/Container.h"
#include "gameplay/CrystalFlights.h"
#include "gameplay/DataLevelProgress.h"
#include "gameplay/LevelManager.h"

void GameplayInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<ILevelProgress>().To<DataLevelProgress>();
  container.Bind<LevelManager>().FromComponentInScene();
  container.Bind<CrystalFlights>();
}
