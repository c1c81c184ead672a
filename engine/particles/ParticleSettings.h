#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/FieldTable.h"
#include "engine/particles/LifetimeCurve.h"
#include "engine/render/BillboardList.h"

namespace engine {

class Texture;

// A value drawn uniformly from [min, max] for each new particle.
struct MinMax {
  float min = 0, max = 0;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}
  MinMax(float a, float b) : min(a), max(b) {}
};

enum class SimulationSpace { Local, World };
// What happens once a system has stopped and its last particle has died.
enum class StopAction { None, Disable, Destroy, Callback };
enum class StopBehavior { StopEmittingAndClear, StopEmitting };
enum class EmitShape { Point, Sphere, Cone, Box };

struct Burst {
  float time = 0;
  int count = 1;
  int cycles = 1;        // 0 or below: every interval for ever
  float interval = 0.01f;

  static const FieldTable<Burst>& Fields();
};

struct ParticleSettings {
  float duration = 5;
  bool looping = true;
  float startDelay = 0;
  MinMax startLifetime{5};
  MinMax startSpeed{5};
  MinMax startSize{1};
  MinMax startRotation{0};  // degrees
  Color startColor = Color::White();
  Color startColor2 = Color::White();  // each particle takes a blend between the two
  float gravityModifier = 0;           // times 9.81 units/s² downward
  float simulationSpeed = 1;
  int maxParticles = 1000;
  bool playOnAwake = true;
  SimulationSpace space = SimulationSpace::Local;
  StopAction stopAction = StopAction::None;

  float rateOverTime = 10;  // particles per second
  std::vector<Burst> bursts;

  // Particles leave along the local up axis (cone around it) or outward (sphere).
  EmitShape shape = EmitShape::Cone;
  float shapeRadius = 1;
  float coneAngle = 25;  // degrees from the axis
  glm::vec3 boxSize{1};

  FloatOverLifetime sizeOverLifetime;
  ColorOverLifetime colorOverLifetime;

  std::shared_ptr<Texture> texture;  // white when none
  BlendMode blend = BlendMode::Alpha;

  // The authored fields, declared once: the top level, "emission" {rateOverTime, bursts} and
  // "shape" {type, radius, angle, box}.
  static const FieldTable<ParticleSettings>& Fields();
};

}  // namespace engine

// Files name these by their lower-case names ("world", "additive"), or by number.
template <>
struct engine::EnumNames<engine::SimulationSpace> {
  static constexpr const char* kNames[] = {"local", "world"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 2;
};
template <>
struct engine::EnumNames<engine::StopAction> {
  static constexpr const char* kNames[] = {"none", "disable", "destroy", "callback"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 4;
};
template <>
struct engine::EnumNames<engine::EmitShape> {
  static constexpr const char* kNames[] = {"point", "sphere", "cone", "box"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 4;
};
template <>
struct engine::EnumNames<engine::BlendMode> {
  static constexpr const char* kNames[] = {"alpha", "additive"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 2;
};
