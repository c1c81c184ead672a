#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: a pop is heard with the tap

bool g_open = false;

// A sound is heard at 60 % of full scale. The mixer plays it at a quarter, so that a swipe's
// overlapping pops sum without clipping inside the mixer, and the limiter at the end of the mix
// brings the level up and turns any peak above its ceiling down.
constexpr float kLevel = 0.6f;
float g_headroom = kLevel;  // the limiter's share when it runs

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * g_headroom * MIX_MAX_VOLUME));
}

AudioLimiter* g_limiter = nullptr;

void LimitMix(void*, Uint8* stream, int bytes) {
  if (g_limiter) g_limiter->Process(reinterpret_cast<std::int16_t*>(stream), bytes / static_cast<int>(sizeof(std::int16_t)) / kDeviceChannels);
}

// Panning: full level at the centre, the far side fading out toward the edge.
Uint8 PanLevel(float side) { return static_cast<Uint8>(std::lround(255.0f * std::clamp(1.0f + side, 0.0f, 1.0f))); }

// On a machine without a sound card ALSA prints its search for one (nine lines) to stderr while the
// device is opened; our own line says what it means. SDL loads ALSA at run time, so do we, to hand it
// a silent error handler for the time of the opening.
class QuietAlsa {
 public:
#if defined(__linux__) && !defined(__ANDROID__)
  QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) { Set(&Silent); }
  ~QuietAlsa() {
    Set(nullptr);  // ALSA's own handler again
    if (library_) dlclose(library_);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
  static void Silent(const char*, int, const char*, int, const char*, ...) {}
  void Set(Handler handler) {
    if (!library_) return;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(library_, "snd_lib_error_set_handler"))) set(handler);
  }
  void* library_;
#endif
};

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(int channels) {
  if (g_open) {
    Log::Error("Audio: the mixer is already open");
    return nullptr;
  }
  std::string error;
  const MixerLibrary* mixer = MixerLibrary::Get(error);
  if (!mixer) {
    Log::Warning("Audio: " + error + "; the game plays on without sound");
    return nullptr;
  }
  const QuietAlsa quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); the game plays on without sound");
    return nullptr;
  }
  if (mixer->OpenAudio(kDeviceFrequency, MIX_DEFAULT_FORMAT, kDeviceChannels, kBufferFrames) < 0) {
    Log::Warning(std::string("Audio: no sound device could be opened (") + SDL_GetError() +
                 "); the game plays on without sound");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  DeviceFormat device;
  mixer->QuerySpec(&device.frequency, &device.format, &device.channels);
  const int allocated = mixer->AllocateChannels(std::max(channels, 1));
  g_open = true;
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(*mixer, allocated, device));
}

SdlMixerBackend::SdlMixerBackend(const MixerLibrary& mixer, int channels, DeviceFormat device)
    : mix_(mixer), channels_(channels), device_(device) {
  if (device_.format == AUDIO_S16SYS && device_.channels == kDeviceChannels) {
    limiter_ = std::make_unique<AudioLimiter>(device_.frequency, device_.channels, kLevel / AudioLimiter::kHeadroom);
    g_headroom = AudioLimiter::kHeadroom;
    g_limiter = limiter_.get();
    mix_.SetPostMix(&LimitMix, nullptr);
  }
}

SdlMixerBackend::~SdlMixerBackend() {
  mix_.SetPostMix(nullptr, nullptr);
  g_limiter = nullptr;
  g_headroom = kLevel;
  mix_.HaltChannel(-1);
  for (auto& [id, chunk] : chunks_) mix_.FreeChunk(chunk.chunk);
  for (auto& [key, chunk] : pitched_) mix_.FreeChunk(chunk.chunk);
  mix_.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
  if (auto found = chunks_.find(clip.Id()); found != chunks_.end()) return found->second.chunk;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(), device_.format,
                        static_cast<Uint8>(device_.channels), device_.frequency) < 0) {
    Log::Error("Audio: clip \"" + clip.Name() + "\" cannot be converted for the device (" + SDL_GetError() + ")");
    return nullptr;
  }
  const auto bytes = clip.Samples().size() * sizeof(std::int16_t);
  Chunk chunk;
  chunk.pcm.resize(bytes * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(chunk.pcm.data(), clip.Samples().data(), bytes);
  cvt.buf = chunk.pcm.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed) {
    if (SDL_ConvertAudio(&cvt) < 0) {
      Log::Error("Audio: clip \"" + clip.Name() + "\" cannot be converted for the device (" + SDL_GetError() + ")");
      return nullptr;
    }
    chunk.pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
  }
  chunk.chunk = mix_.QuickLoad_RAW(chunk.pcm.data(), static_cast<Uint32>(chunk.pcm.size()));
  if (!chunk.chunk) {
    Log::Error("Audio: clip \"" + clip.Name() + "\" was refused by the mixer (" + SDL_GetError() + ")");
    return nullptr;
  }
  return chunks_.emplace(clip.Id(), std::move(chunk)).first->second.chunk;
}

// A clip played faster or slower is resampled once per pitch step (a 48th of an octave) and kept.
Mix_Chunk* SdlMixerBackend::PitchedChunkFor(const AudioClip& clip, float pitch) {
  Mix_Chunk* plain = ChunkFor(clip);
  const int step = static_cast<int>(std::lround(std::log2(std::clamp(pitch, 0.25f, 4.0f)) * 48.0f));
  if (!plain || step == 0 || device_.format != AUDIO_S16SYS) return plain;
  const std::uint64_t key = clip.Id() * 1024u + static_cast<std::uint64_t>(step + 512);
  if (auto found = pitched_.find(key); found != pitched_.end()) return found->second.chunk;
  const double rate = std::exp2(step / 48.0);
  const auto* source = reinterpret_cast<const std::int16_t*>(plain->abuf);
  const std::size_t width = static_cast<std::size_t>(std::max(device_.channels, 1));
  const std::size_t frames = plain->alen / sizeof(std::int16_t) / width;
  const std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(frames) / rate);
  Chunk chunk;
  chunk.pcm.resize(outFrames * width * sizeof(std::int16_t));
  auto* out = reinterpret_cast<std::int16_t*>(chunk.pcm.data());
  for (std::size_t f = 0; f < outFrames; ++f) {
    const double at = static_cast<double>(f) * rate;
    const std::size_t i = std::min(static_cast<std::size_t>(at), frames - 1), j = std::min(i + 1, frames - 1);
    const double t = at - static_cast<double>(i);
    for (std::size_t c = 0; c < width; ++c)
      out[f * width + c] = static_cast<std::int16_t>(std::lround(source[i * width + c] * (1 - t) + source[j * width + c] * t));
  }
  chunk.chunk = mix_.QuickLoad_RAW(chunk.pcm.data(), static_cast<Uint32>(chunk.pcm.size()));
  if (!chunk.chunk) return plain;
  return pitched_.emplace(key, std::move(chunk)).first->second.chunk;
}

int SdlMixerBackend::FirstFreeChannel() const {
  for (int channel = 0; channel < channels_.Count(); ++channel) {
    if (!mix_.Playing(channel)) return channel;
  }
  return -1;
}

// Silence has nothing to mix, so a silent clip takes no channel.
AudioVoice SdlMixerBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume,
                                 const SoundVoicing& voicing) {
  if (!clip || clip->IsSilent()) return {};
  Mix_Chunk* chunk = voicing.pitch == 1.0f ? ChunkFor(*clip) : PitchedChunkFor(*clip, voicing.pitch);
  const int channel = FirstFreeChannel();
  if (!chunk || channel < 0) return {};
  // The volume and the place are set before the start, so the first samples already play at them.
  mix_.Volume(channel, MixerVolume(volume));
  mix_.SetPanning(channel, PanLevel(-voicing.pan), PanLevel(voicing.pan));
  if (mix_.PlayChannelTimed(channel, chunk, 0, -1) < 0) {
    Log::Error("Audio: clip \"" + clip->Name() + "\" could not be played (" + SDL_GetError() + ")");
    return {};
  }
  return channels_.Start(channel);
}

void SdlMixerBackend::Stop(AudioVoice voice) {
  if (IsPlaying(voice)) mix_.HaltChannel(voice.channel);
}

void SdlMixerBackend::SetVolume(AudioVoice voice, float volume) {
  if (IsPlaying(voice)) mix_.Volume(voice.channel, MixerVolume(volume));
}

bool SdlMixerBackend::IsPlaying(AudioVoice voice) const {
  return channels_.IsCurrent(voice) && mix_.Playing(voice.channel) != 0;
}

void SdlMixerBackend::SetPaused(bool paused) {
  // A paused channel still counts as playing, so no new sound takes it over meanwhile.
  if (paused) mix_.Pause(-1);
  else mix_.Resume(-1);
}

}  // namespace engine
