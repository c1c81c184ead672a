/*
 * Loads the collect pool template and binds PoolCollectElements and CollectController to
 * components of one shared copy of it, so the two work on the same objects.
 */
#include "app/CollectInstaller.h"

#include <string>

#include "effects/CollectController.h"
#include "effects/PoolCollectElements.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/Container.h"

namespace app {

void CollectInstaller::InstallBindings(engine::di::Container& container) {
  const auto* source = engine::Resources::Load<engine::ObjectTemplate>(kTemplate);
  // Leaves before any Bind, so without the template neither type is registered in the container.
  if (!source) {
    engine::Log::Error(std::string("CollectInstaller: no collect pool template at \"") + kTemplate + "\"; nothing flies");
    return;
  }
  auto instance = container.NewTemplateInstance(*source);
  using namespace Vantorel::Core::Effects::CollectEffect;
  container.Bind<PoolCollectElements>().FromComponentIn(instance).Eager();
  container.Bind<CollectController>().FromComponentIn(instance).Eager();
}

}  // namespace app
