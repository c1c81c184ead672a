/*
 * Builds clips either from samples in memory or from a WAV path whose decoding waits for the first
 * getter that needs it. Until then the clip holds only the path and placeholder values, 22050 Hz
 * mono. The getters in the header call DecodeFile while file_ is non-empty, and it fills the
 * mutable samples, rate and channels through DecodeWav. A failed decode leaves the clip empty, so
 * it counts as silent.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

#include "engine/core/FileSource.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSilentRate = 22050;

std::uint64_t NextClipId() {
  // Ids start at 1 and are unique in the process; SdlMixerBackend keys its converted chunks by
  // them.
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

// Decodes with SDL and converts to signed 16-bit at the file's own rate and channel count.
bool DecodeWav(const std::filesystem::path& file, std::vector<std::int16_t>& samples, SDL_AudioSpec& format,
               std::string& error) {
  Uint8* data = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close the source itself, even on failure.
  if (!SDL_LoadWAV_RW(FileSource::Open(file), 1, &format, &data, &length)) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels, format.freq) < 0) {
    error = SDL_GetError();
    SDL_FreeWAV(data);
    return false;
  }
  // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes with
  // len_mult 2 take 2000.
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
  if (length > 0) std::memcpy(buffer.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return false;
  }
  // len_cvt is set only by a conversion that ran.
  const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
  samples.resize(bytes / sizeof(std::int16_t));
  if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
  return true;
}

}  // namespace

// Non-positive rates or channel counts are replaced, so FrameCount and Length never divide by
// zero.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate, int channels)
    : id_(NextClipId()),
      name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate > 0 ? sampleRate : kSilentRate),
      channels_(channels > 0 ? channels : 1) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<std::int16_t> samples, int sampleRate,
                                             int channels) {
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), sampleRate, channels);
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name) { return Create(std::move(name), {}, kSilentRate, 1); }

AudioClip::AudioClip(std::filesystem::path file)
    : id_(NextClipId()), name_(file.string()), file_(std::move(file)), sampleRate_(kSilentRate), channels_(1) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  if (!FileSource::Exists(file)) {
    Log::Error("Sound file not found: \"" + file.string() + "\"; it plays silence");
    return Silent(file.string());
  }
  // make_shared cannot reach the private constructor.
  return std::shared_ptr<AudioClip>(new AudioClip(file));
}

void AudioClip::DecodeFile() const {
  // Emptying file_ before decoding means a failed file is neither retried nor logged again.
  const std::filesystem::path file = std::move(file_);
  file_.clear();
  SDL_AudioSpec format{};
  std::string error;
  if (!DecodeWav(file, samples_, format, error)) {
    Log::Error("Sound file \"" + file.string() + "\" could not be read (" + error + "); it plays silence");
    samples_.clear();
    return;
  }
  if (format.freq > 0) sampleRate_ = format.freq;
  if (format.channels > 0) channels_ = format.channels;
}

// 44100 stereo samples make 22050 frames.
std::size_t AudioClip::FrameCount() const { return Samples().size() / static_cast<std::size_t>(Channels()); }

double AudioClip::Length() const {
  const auto frames = static_cast<double>(FrameCount());  // decodes first: the rate is the file's
  return frames / SampleRate();
}

}  // namespace engine
