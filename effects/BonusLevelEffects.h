#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/core/FieldTable.h"

class LevelBonusItemInfo;
namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
namespace Vantorel::Core::Effects {
class EffectManager;
class EffectPlayer;
}  // namespace Vantorel::Core::Effects

namespace Effects {

class UIGradient;

// Dresses the scene for a bonus level (the table gives way to the bonus background: the gradient
// set of the level cycling and its background effect) and plays a puff at every pop, in the
// colour of the bubble.
class BonusLevelEffects : public engine::Component, public engine::di::Injectable {
 public:
  static constexpr const char* kMainPopEffect = "VFX_main_Pop";

  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::GameObject> gradientCanvas;
  engine::Ref<UIGradient> gradientImage;
  glm::vec3 backgroundEffectPosition{0, 0, 28.42f};
  Vantorel::Core::Effects::EffectManager* effectManager = nullptr;

  void OnStartBonusLevel(const LevelBonusItemInfo& bonus);
  void OnEndBonusLevel();
  void OnPopIt(engine::Transform& pop);
  const LevelBonusItemInfo* BonusItem() const { return levelBonusItemInfo; }

  void Inject(engine::di::Resolver& resolver) override;
  // The authored fields, declared once.
  static const engine::FieldTable<BonusLevelEffects>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Camera> camera;
  const LevelBonusItemInfo* levelBonusItemInfo = nullptr;
  engine::Ref<Vantorel::Core::Effects::EffectPlayer> effect;
  engine::Subscription<const LevelBonusItemInfo&> m_onStart;
  engine::Subscription<> m_onEnd;
  engine::Subscription<engine::Transform&> m_onPop;
};

}  // namespace Effects
