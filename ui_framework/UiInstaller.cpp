/*
 * Adds the panel manager to the dependency injection container as an eager binding.
 */
#include "ui_framework/UiInstaller.h"

#include "engine/di/Container.h"
#include "ui_framework/UiManager.h"

namespace Vantorel::Core::Ui {

void UiInstaller::InstallBindings(engine::di::Container& container) { container.Bind<UiManager>().Eager(); }

}  // namespace Vantorel::Core::Ui
