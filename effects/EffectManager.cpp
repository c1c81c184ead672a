/*
 * Passes effect requests on to the registry and does nothing once the registry is gone. Both
 * constructors end in Init, so static effects exist before the first play.
 */
#include "effects/EffectManager.h"

#include "effects/Effects.h"
#include "engine/di/Resolver.h"

namespace Vantorel::Core::Effects {

EffectManager::EffectManager(engine::di::Resolver& resolver) : m_effects(resolver.TryResolve<Effects>()) { Init(); }

EffectManager::EffectManager(Effects& effects) : m_effects(&effects) { Init(); }

void EffectManager::Init() {
  // Calling this again adds nothing, as the registry skips names that already have a pool.
  if (Effects* effects = m_effects.Get()) effects->Init();
}

EffectPlayer* EffectManager::PlayEffect(std::string_view name, engine::Transform* parent, const glm::vec3& position,
                                        const glm::quat& rotation) {
  Effects* effects = m_effects.Get();
  return effects ? effects->PlayEffect(name, parent, position, rotation) : nullptr;
}

void EffectManager::StopAllActiveEffects() {
  if (Effects* effects = m_effects.Get()) effects->StopAllActiveEffects();
}

}  // namespace Vantorel::Core::Effects
