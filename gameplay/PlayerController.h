#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Camera;
class Collider;
namespace ui {
class GraphicRaycaster;
}
}  // namespace engine
class ContainerPopIt;
class LevelManager;

// Turns the primary pointer into the two actions of a level: dragging a part of the toy into its
// zone (snap in 0.15 s, or fly back to the tray in 0.25 s) and popping bubbles by touching or
// swiping over them. Ignores every touch while the game manager's lock is on.
class PlayerController : public engine::Component, public engine::di::Injectable {
 public:
  static constexpr float kLift = 1.2f;  // toward the camera while dragged
  static constexpr float kSnapTime = 0.15f;
  static constexpr float kSnapTurnTime = 0.1f;
  static constexpr float kReturnTime = 0.25f;

  // A part has snapped into its zone; isEnd when it was the last one.
  static inline engine::Event<ContainerPopIt&, bool> OnCompleteMerge;

  // The game scene's level manager, from the container: it counts each placement.
  engine::di::Lazy<LevelManager> m_levelManager;
  void Inject(engine::di::Resolver& resolver) override;

  void ReturnTargetObject();
  bool RaycastToUI() const;

  // Listeners.
  void OnSuccessTouch(bool isSuccess) { m_isLockTouch = isSuccess; }
  void OnInitGraphicRaycaster(engine::ui::GraphicRaycaster* graphicRaycaster);
  void OnHidePanel();
  void OnInitPop() { m_isEndCollectablePuzzle = true; }
  void OnEndBonusLevel() { m_isTouch = false; }

  engine::Transform* TargetObject() const { return m_targetObj.Get(); }
  bool IsEndCollectablePuzzle() const { return m_isEndCollectablePuzzle; }
  bool IsTouch() const { return m_isTouch; }
  bool IsSelect() const { return m_isSelect; }
  bool IsLockTouch() const { return m_isLockTouch; }
  bool StartFromRaycast() const { return startFromRaycast; }
  const engine::Sequence& ReturnSequence() const { return m_sequence; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnPress(const glm::vec2& pointer);
  void OnHold(const glm::vec2& pointer);
  void PopUnder(const glm::vec2& pointer);
  void Drag(const glm::vec2& pointer);
  void OnRelease();
  void Snap(ContainerPopIt& part, engine::Collider& zoneCollider);
  void OnSnapComplete(engine::Ref<ContainerPopIt> part, engine::Ref<engine::Transform> zone);
  bool CastForward(const glm::vec3& from);
  static ContainerPopIt* PartOf(const engine::Collider& collider);

  engine::Ref<engine::Camera> m_camera;
  engine::Ray m_ray;
  engine::RaycastHit m_hit;
  engine::Ref<engine::Transform> m_targetObj;
  glm::vec3 m_offset{0};
  engine::Ref<engine::ui::GraphicRaycaster> m_graphicRaysterUI;
  bool m_isEndCollectablePuzzle = false;
  bool m_isTouch = true;
  bool m_isSelect = false;
  bool m_isLockTouch = false;
  engine::Ref<ContainerPopIt> m_cpiTarget;
  engine::Sequence m_sequence;
  bool startFromRaycast = false;
  engine::Subscription<bool> m_onSuccessTouch;
  engine::Subscription<> m_onInitPop;
};
