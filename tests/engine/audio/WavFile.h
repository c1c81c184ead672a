#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::test {

// Writes a PCM WAV file byte by byte, so tests can also make broken ones.
struct WavFile {
  int channels = 1;
  int sampleRate = 22050;
  int bitsPerSample = 16;
  std::vector<std::uint8_t> data;  // the sample bytes as stored

  static WavFile Mono16(const std::vector<std::int16_t>& samples, int sampleRate = 22050);
  std::vector<std::uint8_t> Bytes() const;
  void Write(const std::filesystem::path& file) const;
};

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::test
