/*
 * Binds type names, as written in data, to the C++ classes that are created for them. The strings
 * are a contract with that data: renaming a class is free, but changing its string breaks the
 * files that use it.
 */
#include "effects/EffectsTypes.h"

#include "effects/AudioPlayer.h"
#include "effects/BonusLevelEffects.h"
#include "effects/CoinManager.h"
#include "effects/CollectConfig.h"
#include "effects/CollectController.h"
#include "effects/CollectItem.h"
#include "effects/CompositePlayer.h"
#include "effects/Effects.h"
#include "effects/EffectsSpawner.h"
#include "effects/ParticlePlayer.h"
#include "effects/PoolCollectElements.h"
#include "effects/UIGradient.h"
#include "engine/core/TypeRegistry.h"

void RegisterEffectsTypes() {
  using namespace Vantorel::Core::Effects;
  using namespace Vantorel::Core::Effects::CollectEffect;
  // Written in full because the using directives make plain Effects ambiguous between this class
  // and the global namespace Effects.
  engine::TypeRegistry::RegisterComponent<Vantorel::Core::Effects::Effects>("Effects");
  engine::TypeRegistry::RegisterComponent<ParticlePlayer>("ParticlePlayer");
  engine::TypeRegistry::RegisterComponent<AudioPlayer>("AudioPlayer");
  engine::TypeRegistry::RegisterComponent<CompositePlayer>("CompositePlayer");
  // The one asset here; the other types are components attached to objects.
  engine::TypeRegistry::RegisterAsset<CollectConfig>("CollectConfig");
  engine::TypeRegistry::RegisterComponent<CollectItem>("CollectItem");
  engine::TypeRegistry::RegisterComponent<PoolCollectElements>("PoolCollectElements");
  engine::TypeRegistry::RegisterComponent<CollectController>("CollectController");
  // The leading :: selects the global namespace Effects, not Vantorel::Core::Effects.
  engine::TypeRegistry::RegisterComponent<::Effects::CoinManager>("CoinManager");
  engine::TypeRegistry::RegisterComponent<::Effects::EffectsSpawner>("EffectsSpawner");
  engine::TypeRegistry::RegisterComponent<::Effects::BonusLevelEffects>("BonusLevelEffects");
  engine::TypeRegistry::RegisterComponent<::Effects::UIGradient>("UIGradient");
}
