#pragma once

namespace engine {

// Makes "ParticleSystem" available to scene files.
void RegisterParticleTypes();

}  // namespace engine
