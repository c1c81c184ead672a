/*
 * Runs the life of a particle system. Update passes frame time to Simulate, which ages the live
 * particles and then emits for the part of the step beyond the start delay: RunEmission cuts the
 * step at cycle ends, and EmitBetween turns each slice into bursts and rate particles through
 * SpawnOne. Play sets playing_ and emitting_, a stop or the end of a cycle that does not loop
 * clears emitting_, and Finish clears both once no particles are left. Positions stay in the
 * chosen simulation space until Draw converts them.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/Time.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleRenderHook.h"
#include "engine/render/BillboardList.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void ParticleSystem::Awake() {
  // The seed depends only on the handle index (0 gives 39463, 1 gives 47382), so systems with
  // different indices get different seeds.
  random_.Seed(0x9a27 + Handle().index * 7919ull);  // its own stream: effects never shift game draws
  if (Engine::HasCurrent()) Engine::Current().Service<ParticleRenderHook>();
}

void ParticleSystem::OnEnable() {
  if (Engine::HasCurrent()) Engine::Current().Service<EnabledRegistry<ParticleSystem>>().Add(*this);
  // Runs on every enable, and for this system alone, as each child has its own playOnAwake.
  // OnDisable leaves the flags set, so a system disabled while emitting carries on where it was.
  if (settings_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  if (!Engine::HasCurrent()) return;
  if (auto* registry = Engine::Current().FindService<EnabledRegistry<ParticleSystem>>()) registry->Remove(*this);
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

template <class Visit>
void ParticleSystem::ForEachSystem(bool withChildren, Visit&& visit) {
  if (!withChildren) return visit(*this);
  for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) visit(*system);
}

// Leaves particles_ alone, so those still dying from an earlier run live on beside the new cycle.
void ParticleSystem::Restart() {
  time_ = 0;
  delayLeft_ = settings_.startDelay;
  rateCarry_ = 0;
  burstsDone_.assign(settings_.bursts.size(), 0);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& s) {
    if (s.playing_ && s.emitting_) return;  // already running: nothing restarts
    s.Restart();
    s.playing_ = s.emitting_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEachSystem(withChildren, [behavior](ParticleSystem& s) {
    s.emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) s.particles_.clear();
    // Comes after the clear, so StopEmittingAndClear finishes at once. With particles left,
    // Simulate calls Finish later. Testing playing_ keeps a system that is not running from taking
    // its stop action again.
    if (s.playing_ && s.particles_.empty()) s.Finish();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return emitting_ || !particles_.empty();
  for (const ParticleSystem* s : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
    if (s->emitting_ || !s->particles_.empty()) return true;
  return false;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::Simulate(float dt) {
  if (!playing_ || dt <= 0) return;
  dt *= settings_.simulationSpeed;
  // Ages before emitting, so particles born in this step start at age 0 and are not moved by it.
  Age(dt);
  if (emitting_) {
    float step = dt;
    if (delayLeft_ > 0) {
      // With 0.05 s of delay left and a step of 0.08 s, the delay ends and 0.03 s remains for
      // emission. time_ does not advance during the delay.
      float waited = std::min(delayLeft_, step);
      delayLeft_ -= waited;
      step -= waited;
    }
    if (step > 0) RunEmission(time_, time_ + step);
  }
  if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Age(float dt) {
  // Points down the y axis of the simulation space, so in local space it turns with the object.
  const glm::vec3 gravity(0, -kGravity * settings_.gravityModifier, 0);
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position: with a modifier of 1 and dt 0.1, speed drops by 0.981 and
    // the particle falls 0.0981 in the same step.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::RunEmission(float from, float to) {
  // The floor makes sure each pass of the loop below shortens the step, even with a duration of
  // zero.
  const float duration = std::max(settings_.duration, 0.0001f);
  // A long step may cross several cycles of a looping system.
  while (to >= duration) {
    // With duration 5, from 4.9 and to 5.2, this emits for 4.9 to 5; the loop then leaves 0 to 0.2
    // for the call after it, and time_ ends at 0.2.
    EmitBetween(from, duration);
    if (!settings_.looping) {
      time_ = duration;
      emitting_ = false;
      return;
    }
    to -= duration;
    from = 0;
    // Lets every burst fire again in the new cycle. rateCarry_ is kept, so the fraction of a
    // particle due carries over.
    burstsDone_.assign(settings_.bursts.size(), 0);
  }
  EmitBetween(from, to);
  time_ = to;
}

void ParticleSystem::EmitBetween(float from, float to) {
  burstsDone_.resize(settings_.bursts.size(), 0);  // bursts may be edited while playing
  for (size_t i = 0; i < settings_.bursts.size(); ++i) {
    const Burst& b = settings_.bursts[i];
    for (;;) {
      const int done = burstsDone_[i];
      if (b.cycles > 0 && done >= b.cycles) break;
      // The floor on the interval keeps this time moving forward, without which an endless burst
      // with interval 0 would never leave the loop.
      const float at = b.time + static_cast<float>(done) * std::max(b.interval, 0.0001f);
      // The slice excludes its end, so a burst due exactly at a boundary fires once, in the next
      // slice.
      if (at >= to || at >= settings_.duration) break;
      // A burst time already past, as when a burst is added during play, is counted without being
      // emitted.
      if (at >= from) Emit(b.count);
      ++burstsDone_[i];
    }
  }
  // Keeps fractions between steps: at rate 10 and 0.016 s each step adds 0.16, so the seventh
  // reaches 1.12, spawns one and carries 0.12.
  rateCarry_ += settings_.rateOverTime * (to - from);
  const int count = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(count);
  Emit(count);
}

glm::vec3 ParticleSystem::ShapeDirection() {
  if (settings_.shape == EmitShape::Sphere || settings_.shape == EmitShape::Box) {
    // A uniform direction on the sphere.
    float z = random_.Range(-1.0f, 1.0f), phi = random_.Range(0.0f, 6.2831853f);
    // Rounding could push the difference just below zero, which would make the root NaN.
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
  }
  if (settings_.shape == EmitShape::Point) return {0, 1, 0};
  const float tilt = glm::radians(random_.Range(0.0f, settings_.coneAngle));
  const float phi = random_.Range(0.0f, 6.2831853f);
  return {std::sin(tilt) * std::cos(phi), std::cos(tilt), std::sin(tilt) * std::sin(phi)};
}

glm::vec3 ParticleSystem::ShapeOffset(const glm::vec3& direction) {
  switch (settings_.shape) {
    case EmitShape::Sphere:
      // Volume grows with the cube of the radius, so the cube root spreads particles evenly: a
      // draw of 0.125 lands at half the radius.
      return direction * settings_.shapeRadius * std::cbrt(random_.Value01());
    case EmitShape::Box:
      return glm::vec3(random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)) *
             settings_.boxSize;
    case EmitShape::Cone: {
      // The square root does the same for the area of the disc: a draw of 0.25 lands at half the
      // radius.
      const float r = settings_.shapeRadius * std::sqrt(random_.Value01()), phi = random_.Range(0.0f, 6.2831853f);
      return {r * std::cos(phi), 0, r * std::sin(phi)};
    }
    case EmitShape::Point:
      break;
  }
  return glm::vec3(0);
}

void ParticleSystem::SpawnOne() {
  // At the limit new particles are dropped; old ones are not replaced.
  if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
  auto draw = [this](const MinMax& m) { return random_.Range(std::min(m.min, m.max), std::max(m.min, m.max)); };
  Particle p;
  const glm::vec3 direction = ShapeDirection();
  p.position = ShapeOffset(direction);
  p.velocity = direction * draw(settings_.startSpeed);
  // Converted once at birth, so later movement of the object does not drag world-space particles
  // along.
  if (settings_.space == SimulationSpace::World) {
    const Transform& t = GetTransform();
    p.position = t.TransformPoint(p.position);
    p.velocity = t.TransformDirection(p.velocity);
  }
  // Draw divides by the lifetime, so it must stay above zero.
  p.lifetime = std::max(0.0001f, draw(settings_.startLifetime));
  p.size = draw(settings_.startSize);
  p.rotation = draw(settings_.startRotation);
  p.color = Color::Lerp(settings_.startColor, settings_.startColor2, random_.Value01());
  particles_.push_back(p);
}

void ParticleSystem::Finish() {
  // Cleared before the stop action, so a callback may call Play without its new run being undone
  // here.
  playing_ = emitting_ = false;
  switch (settings_.stopAction) {
    case StopAction::None:
      break;
    case StopAction::Disable:
      GetGameObject().SetActive(false);
      break;
    case StopAction::Destroy:
      GameObject::Destroy(&GetGameObject());
      break;
    case StopAction::Callback:
      stopped_.Raise();
      break;
  }
}

void ParticleSystem::Draw(BillboardList& list) const {
  if (particles_.empty()) return;
  const std::shared_ptr<Texture> texture = settings_.texture ? settings_.texture : Texture::White();
  const Transform& t = GetTransform();
  const bool local = settings_.space == SimulationSpace::Local;
  // Only the x scale counts, so a non-uniform scale does not stretch the quads.
  const float scale = local ? t.LossyScale().x : 1.0f;
  for (const Particle& p : particles_) {
    const float age01 = p.age / p.lifetime;
    const Color tint = settings_.colorOverLifetime.Evaluate(age01);
    Billboard b;
    b.position = local ? t.TransformPoint(p.position) : p.position;
    b.size = glm::vec2(p.size * settings_.sizeOverLifetime.Evaluate(age01) * scale);
    b.rotation = p.rotation;
    b.color = {p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
    list.Add(b, texture, settings_.blend);
  }
}

const FieldTable<ParticleSystem>& ParticleSystem::Fields() {
  using T = ParticleSystem;
  static const auto table =
      FieldTable<T>()
          .Embed(&T::settings_, ParticleSettings::Fields())
          .Animated<float>(
              "rateOverTime", [](T& p) { return p.settings_.rateOverTime; },
              [](T& p, float rate) { p.settings_.rateOverTime = rate; })
          .Animated<float>(
              "simulationSpeed", [](T& p) { return p.settings_.simulationSpeed; },
              [](T& p, float speed) { p.settings_.simulationSpeed = speed; })
          .Animated<Color>(
              "startColor", [](T& p) { return p.settings_.startColor; },
              [](T& p, const Color& c) { p.settings_.startColor = p.settings_.startColor2 = c; });
  return table;
}

void ParticleSystem::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  // Sizes the counts to the bursts just read; those due before the current time_ are then skipped
  // by EmitBetween.
  burstsDone_.assign(settings_.bursts.size(), 0);
}

}  // namespace engine
