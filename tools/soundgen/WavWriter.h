#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

// Mono 16-bit PCM WAV files, little-endian whatever the host.
class WavWriter {
 public:
  static std::vector<std::uint8_t> Encode(const std::vector<std::int16_t>& samples, int sampleRate);
  // Creates the folders on the way; false, with the reason, when the file cannot be written.
  static bool Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace soundgen
