#include "engine/platform/HeadlessShell.h"

#include "engine/core/AppFacts.h"
#include "engine/platform/PreferencePath.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"

namespace engine {

bool HeadlessShell::Open(const ShellConfig& config, std::string& error) {
  if (Engine::HasCurrent()) {
    error = "an engine is already running";
    return false;
  }
  engine_ = std::make_unique<Engine>(std::make_unique<ManualClock>());
  auto facts = std::make_unique<HeadlessAppFacts>();
  facts->dataPath = config.dataDir.empty() ? PreferencePath::Default() : config.dataDir;
  facts->width = config.width;
  facts->height = config.height;
  facts->safeArea = config.SafeArea(config.width, config.height);
  if (config.offline) facts->reachability = InternetReachability::NotReachable;
  engine_->SetAppFacts(std::move(facts));
  engine_->Service<RenderService>().SetRenderer(std::make_unique<NullRenderer>());
  return true;
}

}  // namespace engine
