/*
 * Registers the engine's audio types first, then two components and one asset under the exact
 * strings that authored files must spell alike.
 */
#include "feedback/FeedbackTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeRegistry.h"
#include "feedback/AudioManager.h"
#include "feedback/SoundData.h"
#include "feedback/Vibrator.h"

void RegisterFeedbackTypes() {
  using engine::TypeRegistry;
  engine::RegisterAudioTypes();
  TypeRegistry::RegisterComponent<Tremolux::Vibrator>("Vibrator");
  TypeRegistry::RegisterComponent<AudioManager>("AudioManager");
  TypeRegistry::RegisterAsset<SoundData>("SoundData");
}
