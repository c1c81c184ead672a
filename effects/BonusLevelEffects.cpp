/*
 * Switches the scene between its normal and bonus look and answers each popped bubble with an
 * effect. Static game events drive it while the component is enabled. The start of a bonus level
 * stores a pointer to its item, the end clears it, and OnPopIt() reads that pointer to choose
 * between the bonus pop effect and the ordinary tinted puff.
 */
#include "effects/BonusLevelEffects.h"

#include "content/LevelBonusItemInfo.h"
#include "effects/EffectManager.h"
#include "effects/ParticlePlayer.h"
#include "effects/UIGradient.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/di/Resolver.h"
#include "engine/physics/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/LevelFlowEvents.h"
#include "gameplay/PopItItem.h"

namespace Effects {
namespace {
// The colour the bubble shows, so its puff matches it.
engine::Color BubbleColor(const engine::Transform& bubble) {
  // White stands in when the bubble has no mesh renderer or the renderer has no material.
  if (auto* renderer = bubble.GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true))
    if (const auto& material = renderer->SharedMaterial()) return material->GetColor();
  return engine::Color::White();
}
}  // namespace

const engine::FieldTable<BonusLevelEffects>& BonusLevelEffects::Fields() {
  using T = BonusLevelEffects;
  static const auto table = engine::FieldTable<T>()
                                .Add("background", &T::background)
                                .Add("gradientCanvas", &T::gradientCanvas)
                                .Add("gradientImage", &T::gradientImage)
                                .Add("backgroundEffectPosition", &T::backgroundEffectPosition);
  return table;
}

void BonusLevelEffects::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void BonusLevelEffects::Inject(engine::di::Resolver& resolver) {
  // May stay null; each use checks it, so the backgrounds still switch without an effect manager.
  effectManager = resolver.TryResolve<Vantorel::Core::Effects::EffectManager>();
}

void BonusLevelEffects::Awake() { camera = engine::Camera::Main(); }

void BonusLevelEffects::OnEnable() {
  // The handlers capture this, so OnDisable() has to drop all three subscriptions; enabling again
  // makes new ones.
  m_onStart = {LevelFlowEvents::OnBonusLevelStarted, [this](const LevelBonusItemInfo& bonus) { OnStartBonusLevel(bonus); }};
  m_onEnd = {LevelFlowEvents::OnBonusLevelEnded, [this] { OnEndBonusLevel(); }};
  m_onPop = {PopItItem::OnPopItem, [this](engine::Transform& pop) { OnPopIt(pop); }};
}

void BonusLevelEffects::OnDisable() {
  m_onStart.Reset();
  m_onEnd.Reset();
  m_onPop.Reset();
}

void BonusLevelEffects::OnStartBonusLevel(const LevelBonusItemInfo& bonus) {
  if (gradientCanvas) gradientCanvas->SetActive(true);
  // Only the address is kept, so the item must stay alive until OnEndBonusLevel() clears it.
  levelBonusItemInfo = &bonus;
  if (bonus.m_gradientConfig && gradientImage) gradientImage->SetColors(*bonus.m_gradientConfig);
  // An empty name means the bonus has no background effect, and the gradient shows alone.
  if (!bonus.m_EffectBackground.empty() && effectManager)
    effect = effectManager->PlayEffect(bonus.m_EffectBackground, &GetTransform(), backgroundEffectPosition);
  if (background) background->SetActive(false);
}

void BonusLevelEffects::OnEndBonusLevel() {
  if (effect) effect->Stop();
  effect = {};
  // Null marks an ordinary level, so later pops go back to the main puff.
  levelBonusItemInfo = nullptr;
  // The camera found in Awake() may be gone by now, or may not have existed then.
  if (!camera) camera = engine::Camera::Main();
  if (camera) camera->SetBackgroundColor(engine::Color::White());
  if (background) background->SetActive(true);
  if (gradientCanvas) gradientCanvas->SetActive(false);
  if (gradientImage) gradientImage->End();
}

void BonusLevelEffects::OnPopIt(engine::Transform& pop) {
  if (!effectManager) return;
  // Moved one unit along negative z from the bubble's own position.
  const glm::vec3 at = pop.Position() + glm::vec3(0, 0, -1);
  if (!levelBonusItemInfo) {
    // The cast gives null both for no effect and for a player of another kind; in either case the
    // tint is skipped.
    auto* puff = dynamic_cast<Vantorel::Core::Effects::ParticlePlayer*>(effectManager->PlayEffect(kMainPopEffect, nullptr, at));
    if (puff) puff->Tint(BubbleColor(pop));
    return;
  }
  // A bonus without a pop effect of its own shows nothing here; the main puff is not used in its
  // place.
  if (!levelBonusItemInfo->m_EffectPop.empty()) effectManager->PlayEffect(levelBonusItemInfo->m_EffectPop, nullptr, at);
}

}  // namespace Effects
