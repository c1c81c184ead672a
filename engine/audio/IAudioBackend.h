#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/SoundVoicing.h"

namespace engine {

// Where sounds are mixed: SDL2_mixer's channels in the window build, a recorder when headless.
// Each sound plays once on a channel of its own, so sounds overlap up to the channel count.
class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;

  // Starts the clip on the first free channel at a volume of 0..1. An invalid voice when every
  // channel is busy: the sound is dropped.
  virtual AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float volume, const SoundVoicing& voicing) = 0;
  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float volume) { return Play(clip, volume, {}); }
  // Both do nothing for a voice that has ended.
  virtual void Stop(AudioVoice voice) = 0;
  virtual void SetVolume(AudioVoice voice, float volume) = 0;
  virtual bool IsPlaying(AudioVoice voice) const = 0;
  virtual int ChannelCount() const = 0;
  // Once per frame with the unscaled frame time: sounds play in real time whatever the time scale.
  virtual void Advance(double seconds) { (void)seconds; }
  // While the application is in the background every sound holds where it is; resuming goes on.
  virtual void SetPaused(bool paused) { (void)paused; }
};

}  // namespace engine
