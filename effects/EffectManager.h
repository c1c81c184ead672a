#pragma once
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "effects/Effects.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
namespace di {
class Resolver;
}
}  // namespace engine

namespace Vantorel::Core::Effects {

class EffectPlayer;
class Effects;

// The game's one way to play an effect by name; the registry comes from the container.
class EffectManager {
 public:
  explicit EffectManager(engine::di::Resolver& resolver);
  explicit EffectManager(Effects& effects);

  // Null when the name is unknown (the registry warns once) or the registry is gone.
  EffectPlayer* PlayEffect(std::string_view name, engine::Transform* parent, const glm::vec3& position,
                           const glm::quat& rotation = glm::quat(0, 0, 0, 0));
  void StopAllActiveEffects();
  // Creates the static effects; runs once when the manager is made.
  void Init();
  Effects* Registry() const { return m_effects.Get(); }

 private:
  engine::Ref<Effects> m_effects;
};

}  // namespace Vantorel::Core::Effects
