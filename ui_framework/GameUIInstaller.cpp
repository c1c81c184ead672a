/*
 * Leaves creating the panel manager to the container, through one eager binding that also covers
 * its interfaces.
 */
#include "ui_framework/GameUIInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "ui_framework/GameUiManager.h"

void GameUIInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<GameUiManager>().As<engine::di::IInitializable, engine::di::ITickable>().Eager();
}
