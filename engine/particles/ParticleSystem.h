#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RandomSource.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

class BillboardList;

// A CPU particle system simulated in game time: bursts and a rate over time during each cycle of
// its duration, particles with a lifetime, speed, size and colour (scaled over their life) and
// gravity, drawn as camera-facing quads. Play and Stop act on the child systems too unless told
// otherwise. After a stop (or the end of a cycle that does not loop) the system keeps playing until
// its last particle has died, then takes its stop action.
class ParticleSystem : public Component {
 public:
  struct Particle {
    glm::vec3 position{0};  // in the simulation space
    glm::vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    Color color;
  };

  ParticleSettings& Settings() { return settings_; }
  const ParticleSettings& Settings() const { return settings_; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emits particles now, outside the emission schedule.
  void Emit(int count);
  // Playing from Play until the system has stopped and its particles are gone.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  // Emitting or holding particles, itself or (when asked) any child system.
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds into the current cycle.
  float CycleTime() const { return time_; }

  // Raised when the system has stopped and its last particle died, with the stop action Callback.
  Event<>& OnStopped() { return stopped_; }

  // Advances the simulation by dt seconds (the engine does this every frame with game time).
  void Simulate(float dt);
  // Adds the particles as billboards in world space.
  void Draw(BillboardList& list) const;

  // The authored fields, declared once: the settings' own; the rate over time, the simulation
  // speed and the start colour can be animated (a burst of sparks that dies down).
  static const FieldTable<ParticleSystem>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  template <class Visit>
  void ForEachSystem(bool withChildren, Visit&& visit);
  void Restart();
  void Age(float dt);
  void RunEmission(float from, float to);
  void EmitBetween(float from, float to);
  void SpawnOne();
  glm::vec3 ShapeDirection();
  glm::vec3 ShapeOffset(const glm::vec3& direction);
  void Finish();

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  RandomSource random_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float delayLeft_ = 0;
  float rateCarry_ = 0;
  std::vector<int> burstsDone_;  // cycles of each burst fired in this cycle
  Event<> stopped_;
};

}  // namespace engine
