#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as signed 16-bit samples (interleaved when there is more than one
// channel), at the rate it was authored. Shared by audio sources and sound sets.
class AudioClip {
 public:
  AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate, int channels);

  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<std::int16_t> samples, int sampleRate,
                                           int channels);
  // A clip from a WAV file (any encoding SDL reads). A missing or unreadable file is logged with its
  // path and gives a silent clip of that name, so whatever plays it plays silence.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
  static std::shared_ptr<AudioClip> Silent(std::string name);

  std::uint64_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  const std::vector<std::int16_t>& Samples() const { return samples_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  std::size_t FrameCount() const;
  double Length() const;  // seconds
  bool IsSilent() const { return samples_.empty(); }

 private:
  std::uint64_t id_;
  std::string name_;
  std::vector<std::int16_t> samples_;
  int sampleRate_;
  int channels_;
};

}  // namespace engine
