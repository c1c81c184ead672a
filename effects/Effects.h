#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "effects/EffectProperty.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/FieldTable.h"

namespace engine {
class ObjectTemplate;
class Transform;
}  // namespace engine

namespace Vantorel::Core::Effects {

class EffectPlayer;

// The registry of named effects: a pool of players per effect name, made from the template
// m_effectsPath + name. Idle players wait inactive under this object; a player handed out plays
// where it is asked to and comes back once it has ended. A full pool recycles the player played
// longest ago. Pools only grow.
class Effects : public engine::Component {
 public:
  std::string m_effectsPath = "Effects/";
  std::vector<EffectProperty> m_effectsProperties;

  // Null, with one warning per name, when the name is unknown or its template is missing.
  EffectPlayer* GetEffectFromPool(std::string_view name);
  // Takes a player, plays it and counts it active.
  EffectPlayer* PlayEffect(std::string_view name, engine::Transform* parent, const glm::vec3& position,
                           const glm::quat& rotation);
  void StopAllActiveEffects();
  // Makes the players of the static effects.
  void Init();

  const EffectProperty* FindProperty(std::string_view name) const;
  int ActiveCount() const { return static_cast<int>(m_activeEffects.size()); }
  // The players made so far for the effect (idle and active), least recently played first.
  std::vector<EffectPlayer*> PoolOf(std::string_view name) const;

  // The authored fields, declared once.

  static const engine::FieldTable<Effects>& Fields();

  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Pool {
    const EffectProperty* property = nullptr;
    std::vector<engine::Ref<EffectPlayer>> players;
  };
  struct CachedTemplate {
    const EffectProperty* property = nullptr;
    const engine::ObjectTemplate* source = nullptr;
  };

  Pool* FindPool(std::string_view name);
  Pool& NewPool(const EffectProperty& property);
  EffectPlayer* CreatePlayer(const EffectProperty& property);
  const engine::ObjectTemplate* TemplateOf(const EffectProperty& property);
  void WarnOnce(const std::string& name, const std::string& text);
  void OnEndEffect(EffectPlayer& player);
  void OnDestroyEffect(EffectPlayer& player);
  void MoveToEnd(EffectPlayer& player);

  std::vector<Pool> m_createdEffects;
  std::vector<CachedTemplate> m_templates;
  std::vector<engine::Ref<EffectPlayer>> m_activeEffects;
  std::vector<EffectPlayer*> m_ended;  // scratch of the frame's update, kept to avoid allocating
  std::set<std::string, std::less<>> m_warned;
  bool m_destroying = false;
};

}  // namespace Vantorel::Core::Effects
