#pragma once
#include <string>

#include "engine/di/Installer.h"

namespace app {

// The effect registry, taken from one copy of the effects template (the named effect players wait
// under it for the whole run), and the effect manager, made at once.
class EffectInstaller : public engine::di::Installer {
 public:
  static constexpr const char* kTemplate = "Effects/Effects";
  void InstallBindings(engine::di::Container& container) override;
};

}  // namespace app
