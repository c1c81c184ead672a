#include "effects/ParticlePlayer.h"

#include "engine/async/RoutineWaits.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace Vantorel::Core::Effects {

const engine::FieldTable<ParticlePlayer>& ParticlePlayer::Fields() {
  static const auto table = engine::FieldTable<ParticlePlayer>().Add("m_particles", &ParticlePlayer::m_particles);
  return table;
}

void ParticlePlayer::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void ParticlePlayer::Validate() {
  if (!m_particles.empty()) return;
  for (engine::ParticleSystem* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
    m_particles.emplace_back(system);
}

// Only the registry deactivates a finished effect: a system must not switch its object off itself.
void ParticlePlayer::Start() {
  if (m_stopActionsChecked) return;
  m_stopActionsChecked = true;
  for (const auto& system : m_particles)
    if (system && system->Settings().stopAction == engine::StopAction::Disable)
      system->Settings().stopAction = engine::StopAction::None;
}

bool ParticlePlayer::IsPlaying() const {
  for (const auto& system : m_particles)
    if (system && system->IsPlaying()) return true;
  return false;
}

bool ParticlePlayer::IsLooping() const {
  for (const auto& system : m_particles)
    if (system && system->Settings().looping) return true;
  return false;
}

void ParticlePlayer::Tint(const engine::Color& color) {
  for (const auto& system : m_particles) {
    if (!system) continue;
    system->Settings().startColor = color;
    system->Settings().startColor2 = color;
  }
}

void ParticlePlayer::PlayMedia() {
  Start();
  for (const auto& system : m_particles)
    if (system) system->Play(false);
}

void ParticlePlayer::StopMedia() {
  for (const auto& system : m_particles)
    if (system) system->Stop(false, engine::StopBehavior::StopEmittingAndClear);
}

// The live particles finish their lives; the player ends once the last one has gone.
engine::Routine ParticlePlayer::FadeRoutine() {
  for (const auto& system : m_particles)
    if (system) system->Stop(false, engine::StopBehavior::StopEmitting);
  while (IsPlaying()) co_await engine::NextFrame();
  m_fadeRoutine = {};  // the routine ends here: Stop must not stop it under its own feet
  Stop();
}

}  // namespace Vantorel::Core::Effects
