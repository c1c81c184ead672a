#pragma once
#include <string>

#include "engine/di/Installer.h"

namespace app {

// The effect registry, taken from one copy of the effects template (the named effect players wait
// under it for the whole run), the effect manager, made at once, and the run's record of what the
// effects did, for the run's summary.
class EffectInstaller : public engine::di::Installer {
 public:
  static constexpr const char* kTemplate = "Effects/Effects";
  void InstallBindings(engine::di::Container& container) override;
};

}  // namespace app
