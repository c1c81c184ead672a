/*
 * Binds the run's effect record, then the effect registry from a template copy and the eager
 * effect manager.
 */
#include "app/EffectInstaller.h"

#include <string>

#include "effects/EffectManager.h"
#include "effects/EffectsRunStats.h"
#include "effects/Effects.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/Container.h"

namespace app {

void EffectInstaller::InstallBindings(engine::di::Container& container) {
  // Bound before the template is looked up, so the record is available even when the early return
  // leaves the registry and the manager unbound.
  container.Bind<Effects::EffectsRunStats>();
  const auto* source = engine::Resources::Load<engine::ObjectTemplate>(kTemplate);
  if (!source) {
    engine::Log::Error(std::string("EffectInstaller: no effects template at \"") + kTemplate + "\"; no effect plays");
    return;
  }
  container.Bind<Vantorel::Core::Effects::Effects>().FromComponentIn(container.NewTemplateInstance(*source));
  container.Bind<Vantorel::Core::Effects::EffectManager>().Eager();
}

}  // namespace app
