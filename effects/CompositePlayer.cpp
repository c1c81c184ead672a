/*
 * Drives a group of effect players as if it were one. Its state is asked of the children, not read
 * from its own flag, so it counts as playing until the last of them is done. Play, stop and fade
 * are passed on to each child that still exists.
 */
#include "effects/CompositePlayer.h"

#include "engine/async/RoutineWaits.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

namespace Vantorel::Core::Effects {

const engine::FieldTable<CompositePlayer>& CompositePlayer::Fields() {
  static const auto table = engine::FieldTable<CompositePlayer>().Add("m_effects", &CompositePlayer::m_effects);
  return table;
}

void CompositePlayer::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// An authored list is left alone. Otherwise inactive children are gathered too, and this player is
// left out, since IsPlaying would call itself without end.
void CompositePlayer::Validate() {
  if (!m_effects.empty()) return;
  for (EffectPlayer* player : GetGameObject().GetComponentsInChildren<EffectPlayer>(true))
    if (player != this) m_effects.emplace_back(player);
}

bool CompositePlayer::IsPlaying() const {
  for (const auto& effect : m_effects)
    if (effect && effect->IsPlaying()) return true;
  return false;
}

bool CompositePlayer::IsLooping() const {
  for (const auto& effect : m_effects)
    if (effect && effect->IsLooping()) return true;
  return false;
}

// The children stand where they were authored under this object.
void CompositePlayer::Play(engine::Transform* parent, const glm::vec3& position, const glm::quat& rotation) {
  // The base places and activates this object first, so the children start under an active parent.
  EffectPlayer::Play(parent, position, rotation);
  for (const auto& effect : m_effects)
    if (effect) effect->Play(&GetTransform(), effect->GetTransform().LocalPosition(), effect->GetTransform().LocalRotation());
}

void CompositePlayer::StopMedia() {
  for (const auto& effect : m_effects)
    if (effect) effect->Stop();
}

engine::Routine CompositePlayer::FadeRoutine() {
  for (const auto& effect : m_effects)
    if (effect) effect->Fade();
  while (IsPlaying()) co_await engine::NextFrame();
  // Cleared before Stop, which would otherwise find this routine still running and stop it from
  // within.
  m_fadeRoutine = {};
  Stop();
}

}  // namespace Vantorel::Core::Effects
