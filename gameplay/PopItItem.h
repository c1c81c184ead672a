#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class Material;
}  // namespace engine

// One poppable bubble. A pop flips the sign of its depth (local z) scale with a 25 % overshoot, so
// the bubble is pushed through to the other side; 0.2 s + 0.2 s later the whole toy is checked.
class PopItItem : public engine::Component {
 public:
  static constexpr float kPressTime = 0.2f;
  static constexpr float kSettleTime = 0.2f;
  static constexpr float kOvershoot = 1.25f;
  static constexpr float kDimpleShade = 0.78f;  // a popped bubble's colour, times its own

  // The bubble that was popped; the level (or the bonus controller) counts it.
  static inline engine::Event<engine::Transform&> OnPopItem;

  bool IsUse() const { return m_isUse; }
  bool IsHaveCrystal() const { return m_isHaveCrystal; }
  bool IsEndLevel() const { return m_isEndLevel; }
  engine::BoxCollider* BoxCollider() const { return m_boxCollider.Get(); }
  const std::shared_ptr<const engine::AudioClip>& SoundPop() const { return m_soundPop; }

  void Pop();
  void Show();  // collider on
  void Hide();  // collider off
  void InitSound(std::shared_ptr<const engine::AudioClip> sound) { m_soundPop = std::move(sound); }
  void InitCrystal() { m_isHaveCrystal = true; }
  // Throws std::out_of_range when the remote levelRewardVersion is not one of 1..5.
  void SpawnCrystal();
  // Refill after an endless cycle: a wobble of the depth, poppable again when it ends.
  void UpdatePopIt();
  // After the toy turned over: poppable again at once, the depth stays as it is.
  void UpdatePopItForBonusLevel();
  void OnEndLevel() { m_isEndLevel = true; }
  // The bubble's width in scene units and its place across the screen (0 left, 1 right).
  float Width() const;
  float ScreenX01() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnPressed();
  void KillTween();
  void ShowDimple(bool popped);

  engine::Ref<engine::BoxCollider> m_boxCollider;
  bool m_isUse = false;
  engine::Tween m_tween;
  bool m_isHaveCrystal = false;
  bool m_isEndLevel = false;
  std::shared_ptr<const engine::AudioClip> m_soundPop;
  std::shared_ptr<engine::Material> m_restMaterial;
  std::shared_ptr<engine::Material> m_poppedMaterial;
  const engine::Material* m_poppedFrom = nullptr;
  bool m_subscribed = false;
  engine::Subscription<> m_onBonusRefill;
  engine::Subscription<> m_onEndLevel;
  engine::Subscription<> m_onRefill;
};
