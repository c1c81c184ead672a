#pragma once
#include "engine/di/Installer.h"

namespace app {

// The collect-flight pool (the pool of flying items and their controller, taken from one copy of
// the collect-pool template) is bound here once the effects exist; until then it binds nothing and
// the components that would receive it are not in the game yet.
class CollectInstaller : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container&) override {}
};

}  // namespace app
