#include "engine/particles/ParticleTypes.h"

#include "engine/core/Operations.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticleTypes() {
  TypeRegistry::RegisterComponent<ParticleSystem>("ParticleSystem");
  // What authored bindings and clip events may call on a system.
  Operations::Register<ParticleSystem>("Play", [](ParticleSystem& s) { s.Play(); });
  Operations::Register<ParticleSystem>("Stop", [](ParticleSystem& s) { s.Stop(); });
}

}  // namespace engine
