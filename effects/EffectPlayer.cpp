/*
 * Runs the life of one effect: Play places the object, activates it and starts its media, and Stop
 * ends it and raises EndEffect. A fade runs as a routine that Stop or a newer fade cuts short.
 */
#include "effects/EffectPlayer.h"

#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"

namespace Vantorel::Core::Effects {
namespace {
bool IsZero(const glm::quat& q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0; }
}  // namespace

void EffectPlayer::Play(engine::Transform* parent, const glm::vec3& position, const glm::quat& rotation) {
  SetIsPlaying(true);
  engine::Transform& transform = GetTransform();
  if (parent && parent != transform.Parent()) transform.SetParent(parent, false);
  if (transform.LocalPosition() != position) transform.SetLocalPosition(position);
  const glm::quat wanted = IsZero(rotation) ? glm::quat(1, 0, 0, 0) : rotation;
  if (transform.LocalRotation() != wanted) transform.SetLocalRotation(wanted);
  // Activated only once it is in place, so it never shows at its old spot.
  GetGameObject().SetActive(true);
  PlayMedia();
}

void EffectPlayer::Stop() {
  if (m_fadeRoutine.IsRunning()) engine::StopRoutine(m_fadeRoutine);
  m_fadeRoutine = {};
  // The media stop before the event, because a listener may deactivate the object.
  StopMedia();
  EndEffect.Raise(*this);
  SetIsPlaying(false);
}

void EffectPlayer::Fade() {
  // An inactive object has nothing visible to fade, so it ends at once.
  if (!GetGameObject().ActiveInHierarchy()) {
    Stop();
    return;
  }
  if (m_fadeRoutine.IsRunning()) engine::StopRoutine(m_fadeRoutine);
  m_fadeRoutine = engine::StartRoutine(*this, FadeRoutine());
}

engine::Routine EffectPlayer::FadeRoutine() { co_await engine::NextFrame(); }

void EffectPlayer::OnDestroy() {
  // Set before either event, so that the registry does not take back a dying player.
  m_beingDestroyed = true;
  DestroyEffect.Raise(*this);
  Stop();
}

}  // namespace Vantorel::Core::Effects
