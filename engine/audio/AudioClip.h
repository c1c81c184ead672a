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
  // A clip from a WAV file (any encoding SDL reads), decoded when its samples are first asked for:
  // sounds that are never played take no memory. A missing file is logged with its path at once, an
  // unreadable one when it is first decoded; either way the clip is silent, so whatever plays it
  // plays silence.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
  static std::shared_ptr<AudioClip> Silent(std::string name);

  std::uint64_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  const std::vector<std::int16_t>& Samples() const {
    Decode();
    return samples_;
  }
  int SampleRate() const {
    Decode();
    return sampleRate_;
  }
  int Channels() const {
    Decode();
    return channels_;
  }
  std::size_t FrameCount() const;
  double Length() const;  // seconds
  bool IsSilent() const { return Samples().empty(); }

 private:
  explicit AudioClip(std::filesystem::path file);
  void Decode() const {
    if (!file_.empty()) DecodeFile();
  }
  void DecodeFile() const;

  std::uint64_t id_;
  std::string name_;
  // The file still to be decoded; empty once it has been (or for a clip made from samples).
  mutable std::filesystem::path file_;
  mutable std::vector<std::int16_t> samples_;
  mutable int sampleRate_;
  mutable int channels_;
};

}  // namespace engine
