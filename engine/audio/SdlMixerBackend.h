#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioChannels.h"
#include "engine/audio/AudioLimiter.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {

// Sounds through SDL2_mixer: one mixer channel per sound, each clip converted once to the device's
// format and kept as a chunk. Only one can be open at a time (the mixer is process-wide).
class SdlMixerBackend final : public IAudioBackend {
 public:
  // Opens the default audio device with the given number of channels; null, with the reason in the
  // log, when there is no device or no SDL2_mixer (the caller then keeps the null backend).
  static std::unique_ptr<SdlMixerBackend> Open(int channels = AudioChannels::kDefaultCount);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  using IAudioBackend::Play;
  AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float volume, const SoundVoicing& voicing) override;
  void Stop(AudioVoice voice) override;
  void SetVolume(AudioVoice voice, float volume) override;
  bool IsPlaying(AudioVoice voice) const override;
  int ChannelCount() const override { return channels_.Count(); }
  void SetPaused(bool paused) override;

 private:
  struct DeviceFormat {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
  };
  struct Chunk {
    std::vector<Uint8> pcm;  // owned here: a chunk made by Mix_QuickLoad_RAW only points at it
    Mix_Chunk* chunk = nullptr;
  };

  SdlMixerBackend(const MixerLibrary& mixer, int channels, DeviceFormat device);
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  Mix_Chunk* PitchedChunkFor(const AudioClip& clip, float pitch);
  int FirstFreeChannel() const;

  const MixerLibrary& mix_;
  AudioChannels channels_;
  DeviceFormat device_;
  std::map<std::uint64_t, Chunk> chunks_;  // by clip id
  std::map<std::uint64_t, Chunk> pitched_;  // by clip id and pitch step
  std::unique_ptr<AudioLimiter> limiter_;
};

}  // namespace engine
