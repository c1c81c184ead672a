#pragma once
#include <memory>

#include "app/AppOptions.h"
#include "engine/platform/AppShell.h"

namespace app {

// Chooses the shell (window or headless), opens it, puts the first scene in place and runs the loop.
class GameRunner {
 public:
  // The process exit status: 0 on success, 1 when the platform could not be opened or the run failed.
  static int Run(const AppOptions& options);
  static engine::ShellConfig MakeShellConfig(const AppOptions& options);
  static std::unique_ptr<engine::AppShell> MakeShell(const AppOptions& options);
  // The engine's component and asset type names, for scene and asset files.
  static void RegisterEngineTypes();
};

}  // namespace app
