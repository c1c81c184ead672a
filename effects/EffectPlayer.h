#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

namespace Vantorel::Core::Effects {

// What every effect player does: it is played at a place under a parent, stopped (which tells its
// registry it has ended) or faded out gracefully. The registry pools the players by effect name.
class EffectPlayer : public engine::Component {
 public:
  engine::Event<EffectPlayer&> EndEffect;      // raised by Stop()
  engine::Event<EffectPlayer&> DestroyEffect;  // raised when the player's object is destroyed

  virtual bool IsPlaying() const { return m_isPlaying; }
  virtual void SetIsPlaying(bool value) { m_isPlaying = value; }
  virtual bool IsLooping() const { return false; }
  // Fills the media lists from the object's children when they were not authored.
  virtual void Validate() {}

  // Position and rotation are local to the parent (the world without one). The all-zero
  // quaternion, which callers without a rotation pass, places the effect unrotated.
  virtual void Play(engine::Transform* parent, const glm::vec3& position, const glm::quat& rotation);
  virtual void Stop();
  virtual void Fade();
  // From the start of its OnDestroy: the registry no longer takes it back.
  bool IsBeingDestroyed() const { return m_beingDestroyed; }

 protected:
  // The routine of a fade; the base one waits a frame and ends.
  virtual engine::Routine FadeRoutine();
  // The player's own media, after the object has been placed and activated.
  virtual void PlayMedia() {}
  virtual void StopMedia() {}

  void Awake() override { Validate(); }
  void OnDestroy() override;

  engine::RoutineHandle m_fadeRoutine;

 private:
  bool m_isPlaying = false;
  bool m_beingDestroyed = false;
};

}  // namespace Vantorel::Core::Effects
