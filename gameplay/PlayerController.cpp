/*
 * Each frame the pointer state runs through press, hold and release steps. A press picks an unused
 * part with a physics ray and remembers the grab offset; holding pops bubbles under the pointer
 * and moves the part; letting go casts forward from the part and either snaps it into the zone
 * behind it or sends it back. The casts share one ray and one hit record, so a hit is valid only
 * until the next cast. Tween callbacks finish the work later, when a snap decides whether the
 * puzzle is complete and raises the merge event.
 */
#include "gameplay/PlayerController.h"

#include <vector>

#include "content/GameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "feedback/VibroManager.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/ContainerZone.h"
#include "gameplay/GameManager.h"
#include "gameplay/JellyAnimation.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PopItItem.h"
#include "gameplay/ZoneItem.h"
#include "publisher/TesseraAdsManager.h"

namespace {
// The camera looks along +z, so this direction leads from a lifted part to whatever lies behind
// it.
const glm::vec3 kWorldForward(0, 0, 1);

// Counts the placement on the current level (through the level manager when there is one).
bool CountPlacement(LevelManager* manager, ContainerPopIt& part) {
  // A manager without a current level falls through to the level above the part; with neither, the
  // placement never ends the puzzle.
  if (manager && manager->CurrentLevel())
    return manager->IsAllUseZones();
  if (LevelController* level = part.GetGameObject().GetComponentInParent<LevelController>())
    return level->IsAllUseZones();
  return false;
}
}  // namespace

void PlayerController::Inject(engine::di::Resolver& resolver) {
  m_levelManager = engine::di::Lazy<LevelManager>(resolver);
}

void PlayerController::Awake() {
  m_camera = engine::Camera::Main();
  // Both callbacks capture this, so OnDestroy has to drop the subscriptions before the object goes
  // away.
  m_onSuccessTouch = {GameManager::OnSuccessTouch, [this](bool isSuccess) { OnSuccessTouch(isSuccess); }};
  m_onInitPop = {LevelController::OnInitPop, [this] { OnInitPop(); }};
}

void PlayerController::OnDestroy() {
  m_onSuccessTouch.Reset();
  m_onInitPop.Reset();
}

void PlayerController::OnInitGraphicRaycaster(engine::ui::GraphicRaycaster* graphicRaycaster) {
  m_graphicRaysterUI = graphicRaycaster;
}

void PlayerController::OnHidePanel() { m_graphicRaysterUI.Reset(); }

// The collider may sit on a child of the part, hence the search through the parents.
ContainerPopIt* PlayerController::PartOf(const engine::Collider& collider) {
  return collider.GetGameObject().GetComponentInParent<ContainerPopIt>();
}

bool PlayerController::RaycastToUI() const {
  const glm::vec2 pointer = engine::Input::MousePosition();
  std::vector<engine::ui::Graphic*> hits;
  // With no panel raycaster set, the list stays empty and the event system below decides alone.
  if (const engine::ui::GraphicRaycaster* ui = m_graphicRaysterUI.Get()) ui->Raycast(pointer, hits);
  if (!hits.empty()) return true;
  // Whatever else the UI shows over the level (a simulated ad covers the whole screen) takes the
  // press as well: a touch belongs to the front-most thing under the finger.
  return !engine::ui::EventSystem::RaycastAll(pointer).empty();
}

// Press comes before hold, so the frame of a press can already pop or drag; release comes last,
// after the part has taken its final position.
void PlayerController::Update() {
  if (m_isLockTouch) return;
  const glm::vec2 pointer = engine::Input::MousePosition();
  if (engine::Input::GetMouseButtonDown(0)) OnPress(pointer);
  if (engine::Input::GetMouseButton(0)) OnHold(pointer);
  if (engine::Input::GetMouseButtonUp(0)) OnRelease();
}

void PlayerController::OnPress(const glm::vec2& pointer) {
  // Decided once per gesture and kept until release: a press that began on the UI cannot start
  // popping or dragging when it slides off it.
  startFromRaycast = RaycastToUI();
  engine::Camera* camera = m_camera.Get();
  if (!camera || startFromRaycast) return;
  m_ray = camera->ScreenPointToRay(pointer);
  if (engine::Physics::Raycast(m_ray, m_hit)) {
    ContainerPopIt* part = m_hit.GetCollider() ? PartOf(*m_hit.GetCollider()) : nullptr;
    // A part already snapped is not picked up again.
    if (part && !part->IsUse()) {
      if (m_cpiTarget == part) m_sequence.Kill();  // a fly-back in progress stops where it is
      engine::Transform& target = part->GetTransform();
      m_targetObj = &target;
      // Keeps the grabbed spot under the finger. With the part at x = 2 and the hit at x = 1.7 the
      // offset is 0.3, so a pointer at world x = 3 puts the part at 3.3.
      m_offset = target.Position() - m_hit.point;
      m_cpiTarget = part;
      JellyAnimation::TweenJellyTakeAnimation(target);
      part->ShowZoneCollider();
    }
  }
  // Set even when the ray met nothing, so a swipe may begin on empty space and pop the bubbles it
  // reaches later.
  m_isTouch = true;
}

void PlayerController::OnHold(const glm::vec2& pointer) {
  if (!m_isTouch || startFromRaycast) return;
  // Where the puzzle bonus is enabled, bubbles stay closed until every part is placed; otherwise
  // they pop from the start.
  if (m_isEndCollectablePuzzle || !GameSettings::Current().IsEnablePuzzleBonus()) PopUnder(pointer);
  if (m_targetObj) Drag(pointer);
}

void PlayerController::PopUnder(const glm::vec2& pointer) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  m_ray = camera->ScreenPointToRay(pointer);
  if (!engine::Physics::Raycast(m_ray, m_hit) || !m_hit.GetCollider()) return;
  PopItItem* bubble = m_hit.GetCollider()->GetGameObject().GetComponent<PopItItem>();
  // Runs on every held frame, so the use check keeps a resting finger from popping the same bubble
  // again.
  if (bubble && !bubble->IsUse()) bubble->Pop();
}

void PlayerController::Drag(const glm::vec2& pointer) {
  engine::Camera* camera = m_camera.Get();
  engine::Transform& target = *m_targetObj;
  if (!camera) return;
  // The pointer is projected at the controller's own depth, not the part's, so lifting the part
  // does not change how far it follows the finger.
  const float depth = camera->WorldToScreenPoint(GetTransform().Position()).z;
  const glm::vec3 point = camera->ScreenToWorldPoint(glm::vec3(pointer, depth));
  target.SetPosition(glm::vec3(point.x + m_offset.x, point.y + m_offset.y, m_offset.z - kLift));
  ContainerPopIt* part = m_cpiTarget.Get();
  // Only a miss clears the selection. A hit on something other than a zone leaves it as it was,
  // and m_isSelect keeps Select from being called again on every frame over a zone.
  if (!CastForward(target.Position())) {
    m_isSelect = false;
    if (part) part->DeSelect();
  } else if (m_hit.GetCollider()->GetGameObject().GetComponent<ZoneItem>() && !m_isSelect) {
    if (part) part->Select();
    m_isSelect = true;
  }
}

// Overwrites m_hit. True guarantees a collider, which Drag and OnRelease dereference without
// another check.
bool PlayerController::CastForward(const glm::vec3& from) {
  m_ray = engine::Ray(from, kWorldForward);
  return engine::Physics::Raycast(m_ray, m_hit) && m_hit.GetCollider();
}

void PlayerController::OnRelease() {
  if (engine::Transform* target = m_targetObj.Get()) {
    if (CastForward(target->Position())) {
      ContainerPopIt* part = target->GetGameObject().GetComponent<ContainerPopIt>();
      engine::Collider& hitCollider = *m_hit.GetCollider();
      if (part && !part->IsUse()) {
        // The cast is repeated here instead of relying on m_isSelect, which can still be true over
        // a collider that is no zone.
        if (hitCollider.GetGameObject().GetComponent<ZoneItem>())
          Snap(*part, hitCollider);
        else
          ReturnTargetObject();
      }
    } else {
      ReturnTargetObject();
    }
  }
  m_isSelect = false;
  startFromRaycast = false;
}

void PlayerController::Snap(ContainerPopIt& part, engine::Collider& zoneCollider) {
  ContainerZone* zone = zoneCollider.GetGameObject().GetComponentInParent<ContainerZone>();
  // Marked as used before the tween starts, so neither a new press nor ReturnTargetObject can take
  // the part while it is moving.
  part.SetUsePopIt();
  if (zone) zone->HideCollider();
  part.EnableMeshCollider(false);
  engine::Transform& target = part.GetTransform();
  // The tween may outlive the controller, the part or the zone, so the callback holds references
  // it can test.
  engine::Ref<PlayerController> self(this);
  engine::Ref<ContainerPopIt> snapped(&part);
  engine::Ref<engine::Transform> zoneTransform(zone ? &zone->GetTransform() : nullptr);
  // The move and the turn start together; the turn takes 0.1 s and the move 0.15 s, and the
  // completion hangs on the longer one.
  engine::Tweens::NewSequence()
      .Append(engine::Tweens::Move(target, part.FinishPosition(), kSnapTime)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([self, snapped, zoneTransform] {
                    if (self) self->OnSnapComplete(snapped, zoneTransform);
                  }))
      .Join(engine::Tweens::LocalRotate(target, glm::vec3(0), kSnapTurnTime));
  // Let go at once, or a following Drag would pull against the snap.
  m_targetObj.Reset();
}

void PlayerController::OnSnapComplete(engine::Ref<ContainerPopIt> snapped, engine::Ref<engine::Transform> zoneTransform) {
  ContainerPopIt* part = snapped.Get();
  if (!part) return;
  Tremolux::VibroManager::Impact(Tremolux::ImpactFeedback::Medium);
  // Sets the exact end position and unit scale, whatever the animations left behind.
  part->GetTransform().SetPosition(part->FinishPosition());
  part->GetTransform().SetLocalScale(glm::vec3(1));
  if (zoneTransform)
    if (ContainerZone* zone = zoneTransform->GetGameObject().GetComponent<ContainerZone>()) zone->HideItem();
  m_isEndCollectablePuzzle = CountPlacement(m_levelManager.Get(), *part);
  if (m_isEndCollectablePuzzle) {
    m_isTouch = false;  // the gesture in progress cannot pop; the next press can
    Tremolux::VibroManager::Impact(Tremolux::ImpactFeedback::Heavy);
    TesseraAdsManager::LaunchInterstitialMergeComplete();
  }
  // Raised after the flag is updated, so a listener asking IsEndCollectablePuzzle gets the same
  // answer as the argument.
  OnCompleteMerge.Raise(*part, m_isEndCollectablePuzzle);
}

void PlayerController::ReturnTargetObject() {
  engine::Transform* target = m_targetObj.Get();
  ContainerPopIt* part = target ? target->GetGameObject().GetComponent<ContainerPopIt>() : nullptr;
  // Does nothing without a held part, or when it has already been placed.
  if (!part || part->IsUse()) return;
  part->DeSelect();
  part->HideZoneCollider();
  JellyAnimation::Kill();
  engine::Ref<engine::Transform> held(target);
  engine::Ref<ContainerPopIt> returning(part);
  // It lands at its own tray scale: levels whose tray rows must fit a short phone wait smaller.
  const glm::vec3 landing = part->StartScale();
  // Kept in m_sequence so that OnPress can stop the flight if the same part is grabbed again.
  m_sequence = engine::Tweens::NewSequence()
                   .Append(engine::Tweens::Move(*target, part->StartPosition(), kReturnTime)
                               .SetEase(engine::Ease::InCubic)
                               .OnComplete([held, returning, landing] {
                                 // The mesh collider is enabled on landing, not when the flight
                                 // starts.
                                 if (held) JellyAnimation::TweenJellyFallAnimation(*held, nullptr, landing);
                                 if (returning) returning->EnableMeshCollider(true);
                               }))
                   .Join(engine::Tweens::LocalRotate(*target, part->StartRotation(), kReturnTime))
                   .Join(engine::Tweens::Scale(*target, part->StartScale(), kReturnTime));
  m_targetObj.Reset();
}
