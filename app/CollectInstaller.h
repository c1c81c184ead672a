#pragma once
#include "engine/di/Installer.h"

namespace app {

// The collect-flight pool and its controller, taken from one copy of the collect-pool template and
// made at once, with the pool's start items.
class CollectInstaller : public engine::di::Installer {
 public:
  static constexpr const char* kTemplate = "Effects/CollectPool";
  void InstallBindings(engine::di::Container& container) override;
};

}  // namespace app
