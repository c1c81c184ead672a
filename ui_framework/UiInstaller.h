#pragma once
#include "engine/di/Installer.h"

namespace Vantorel::Core::Ui {

// Binds the framework's panel manager, one for the run, made at once.
class UiInstaller : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Vantorel::Core::Ui
