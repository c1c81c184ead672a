#include "engine/particles/ParticleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticleTypes() { TypeRegistry::RegisterComponent<ParticleSystem>("ParticleSystem"); }

}  // namespace engine
