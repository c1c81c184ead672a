#pragma once
#include "engine/di/Installer.h"

namespace app {

// The effect registry (the named effect players, taken from one copy of the effects template, and
// the effect manager) is bound here once the effects exist; until then it binds nothing.
class EffectInstaller : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container&) override {}
};

}  // namespace app
