/*
 * Binds the name "AudioSource" to its component class in the type registry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes() { TypeRegistry::RegisterComponent<AudioSource>("AudioSource"); }

}  // namespace engine
