#pragma once

namespace engine {

class FieldReader;
class ObjectReadContext;
struct ParticleSettings;

// Reads the authored fields of a particle system; absent fields keep their values, bad ones fail
// naming the field. Numbers that vary per particle are a number or [min, max].
//   {"duration": 1, "looping": false, "startDelay": 0, "startLifetime": [0.5, 1], "startSpeed": 4,
//    "startSize": 0.2, "startRotation": [0, 360], "startColor": [1,1,1,1], "startColor2": [1,0,0,1],
//    "gravityModifier": 1, "simulationSpeed": 1, "maxParticles": 200, "playOnAwake": false,
//    "simulationSpace": "world", "stopAction": "disable",
//    "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 30, "cycles": 1, "interval": 0.1}]},
//    "shape": {"type": "cone", "radius": 0.1, "angle": 30, "box": [1, 1, 1]},
//    "sizeOverLifetime": [[0, 1], [1, 0]], "colorOverLifetime": [{"time": 1, "color": [1,1,1,0]}],
//    "texture": "Textures/spark.png", "blend": "additive"}
void ReadParticleSettings(const FieldReader& fields, ObjectReadContext& context, ParticleSettings& settings);

}  // namespace engine
