/*
 * Carries one bubble from press to refill. Pop starts a press tween whose completion calls
 * OnPressed; that starts the settle tween, hands over a crystal if the bubble holds one and asks
 * the level to check the whole toy. The collider decides whether the bubble can be hit: Awake and
 * Pop switch it off, and both refill paths switch it back on. The press, settle and refill
 * animations share the m_tween handle, and once m_isEndLevel is set Pop does nothing.
 */
#include "gameplay/PopItItem.h"

#include <stdexcept>

#include "content/GameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "feedback/AudioManager.h"
#include "feedback/VibroManager.h"
#include "gameplay/IPopItLevel.h"
#include "gameplay/JellyAnimation.h"
#include "gameplay/LevelBonusController.h"
#include "gameplay/LevelController.h"
#include "gameplay/PopItCrystals.h"

namespace {
// Tweens the whole scale with x and y aimed at 1, so a bubble with another width scale would be
// pulled to 1 by a pop.
engine::Tween DepthTo(engine::Transform& transform, float z, float duration) {
  return engine::Tweens::Scale(transform, glm::vec3(1, 1, z), duration);
}

// The component of the level this bubble belongs to, and that level seen as a level.
engine::Component* LevelOf(const engine::GameObject& bubble, IPopItLevel*& level) {
  level = bubble.GetComponentInParent<IPopItLevel>();
  return dynamic_cast<engine::Component*>(level);
}
}  // namespace

void PopItItem::Awake() {
  m_boxCollider = GetGameObject().GetComponent<engine::BoxCollider>();
  Hide();  // bubbles cannot be hit while the puzzle is being solved
}

void PopItItem::OnEnable() {
  // OnEnable can run again after a disable, while the subscriptions last until OnDestroy; the flag
  // keeps a bubble from subscribing twice.
  if (m_subscribed) return;
  m_subscribed = true;
  m_onBonusRefill = {LevelBonusController::OnUpdatePopIt, [this] { UpdatePopItForBonusLevel(); }};
  m_onEndLevel = {LevelController::OnEndLevel, [this] { OnEndLevel(); }};
  m_onRefill = {LevelController::OnUpdatePopIt, [this] { UpdatePopIt(); }};
}

void PopItItem::OnDestroy() {
  // The handlers capture this, so they must be gone before the bubble is.
  m_onBonusRefill.Reset();
  m_onEndLevel.Reset();
  m_onRefill.Reset();
  KillTween();
}

void PopItItem::Show() {
  if (m_boxCollider) m_boxCollider->SetEnabled(true);
}

void PopItItem::Hide() {
  if (m_boxCollider) m_boxCollider->SetEnabled(false);
}

void PopItItem::KillTween() {
  if (m_tween.IsActive()) m_tween.Kill();
}

void PopItItem::Pop() {
  if (m_isEndLevel) return;
  engine::Transform& transform = GetTransform();
  OnPopItem.Raise(transform);
  m_isUse = true;
  IPopItLevel* level = nullptr;
  if (engine::Component* levelComponent = LevelOf(GetGameObject(), level))
    JellyAnimation::TweenInclineAnimation(levelComponent->GetTransform(), transform.Position());
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayPop(m_soundPop, Width(), ScreenX01());
  ShowDimple(true);
  Tremolux::VibroManager::Impact(Tremolux::ImpactFeedback::Soft);
  Hide();
  // The target takes the opposite sign of the current depth: from 1 it goes to -1.25 and settles
  // at -1, and the next pop goes to 1.25 and settles at 1.
  const float pressed = transform.LocalScale().z > 0 ? -kOvershoot : kOvershoot;
  // The tween may outlast the bubble, so the callback holds a Ref and tests it instead of
  // capturing this.
  engine::Ref<PopItItem> self(this);
  m_tween = DepthTo(transform, pressed, kPressTime).OnComplete([self] {
    if (self) self->OnPressed();
  });
}

// The bubble is through: it settles on its new side, pays its crystal and asks whether the toy is done.
void PopItItem::OnPressed() {
  KillTween();
  engine::Transform& transform = GetTransform();
  m_tween = DepthTo(transform, transform.LocalScale().z < 0 ? -1.0f : 1.0f, kSettleTime);
  if (m_isHaveCrystal) {
    // A failed crystal is logged here, so the level check below still runs and the toy can be
    // completed.
    try {
      SpawnCrystal();
    } catch (const std::out_of_range& error) {
      engine::Log::Error(std::string("no crystal from bubble '") + GetGameObject().Name() + "': " + error.what());
    }
  }
  IPopItLevel* level = nullptr;
  LevelOf(GetGameObject(), level);
  if (level) level->CheckAllPopItItems();
}

void PopItItem::SpawnCrystal() {
  // Called only for its exception: when it throws, the event below is not raised.
  GameSettings::Current().CheckedTypeVersion();
  PopItCrystals::OnSpawnCrystal.Raise(GetTransform());
}

float PopItItem::Width() const {
  const engine::BoxCollider* box = m_boxCollider.Get();
  return box ? box->Size().x * GetTransform().LossyScale().x : 0.0f;
}

float PopItItem::ScreenX01() const {
  const engine::Camera* camera = engine::Camera::Main();
  // Mid-screen stands in when there is no camera or no width to divide by. Otherwise the result is
  // not clamped, so a bubble off screen falls outside 0..1.
  if (!camera || camera->PixelWidth() <= 0) return 0.5f;
  return camera->WorldToScreenPoint(GetTransform().Position()).x / static_cast<float>(camera->PixelWidth());
}

// A popped bubble is shaded a little darker, so it reads as pressed in at a glance.
void PopItItem::ShowDimple(bool popped) {
  auto* renderer = GetGameObject().GetComponent<engine::MeshRenderer>();
  if (!renderer) return;
  if (!popped) {
    if (m_restMaterial) renderer->SetSharedMaterial(m_restMaterial);
    return;
  }
  // The rest material is taken only while the renderer is not showing the dark clone; otherwise a
  // second pop without a refill would shade it twice, 0.78 × 0.78 ≈ 0.61.
  if (!m_restMaterial || renderer->SharedMaterial() != m_poppedMaterial) m_restMaterial = renderer->SharedMaterial();
  if (!m_restMaterial) return;
  // The clone is kept between pops and rebuilt only when the rest material has changed.
  if (!m_poppedMaterial || m_poppedFrom != m_restMaterial.get()) {
    m_poppedMaterial = m_restMaterial->Clone();
    const engine::Color c = m_restMaterial->GetColor();
    m_poppedMaterial->SetColor({c.r * kDimpleShade, c.g * kDimpleShade, c.b * kDimpleShade, c.a});
    m_poppedFrom = m_restMaterial.get();
  }
  renderer->SetSharedMaterial(m_poppedMaterial);
}

void PopItItem::UpdatePopIt() {
  KillTween();
  engine::Transform& transform = GetTransform();
  engine::Ref<PopItItem> self(this);
  // The wobble takes 0.5 + 0.2 + 0.2 = 0.9 s and ends at depth 1 whichever side the bubble was on.
  // The collider and m_isUse change only at its end.
  m_tween = engine::Tweens::NewSequence()
                .Append(engine::Tweens::ScaleAxis(transform, engine::Axis::Z, 1.2f, 0.5f))
                .Append(engine::Tweens::ScaleAxis(transform, engine::Axis::Z, 0.9f, 0.2f))
                .Append(engine::Tweens::ScaleAxis(transform, engine::Axis::Z, 1.0f, 0.2f))
                .OnComplete([self] {
                  if (!self) return;
                  self->ShowDimple(false);
                  self->Show();
                  self->m_isUse = false;
                });
}

void PopItItem::UpdatePopItForBonusLevel() {
  ShowDimple(false);
  Show();
  m_isUse = false;
}
