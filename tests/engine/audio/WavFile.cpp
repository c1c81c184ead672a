/*
 * Builds a WAV image in memory and writes it to disk, and manages the temporary folders that tests
 * put such files in. Mono16 encodes samples into data, Bytes puts a 44-byte header before them,
 * and Write passes the result to WriteBytes, which also takes arbitrary bytes for broken files.
 */
#include "tests/engine/audio/WavFile.h"

#include <fstream>

#include <unistd.h>

namespace engine::test {
namespace {

// Lowest byte first, as WAV requires: 22050 is 0x5622 and goes out as 22 56.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Copies exactly four characters, so a shorter tag would be read past its end.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

WavFile WavFile::Mono16(const std::vector<std::int16_t>& samples, int sampleRate) {
  WavFile wav;
  wav.sampleRate = sampleRate;
  for (std::int16_t sample : samples) Put(wav.data, static_cast<std::uint16_t>(sample), 2);
  return wav;
}

std::vector<std::uint8_t> WavFile::Bytes() const {
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels * bitsPerSample / 8);
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  // The size excludes the tag and this field: 44 - 8 = 36, plus the samples.
  Put(out, static_cast<std::uint32_t>(36 + data.size()), 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, static_cast<std::uint32_t>(channels), 2);
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
  Put(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
  Put(out, blockAlign, 2);
  Put(out, static_cast<std::uint32_t>(bitsPerSample), 2);
  PutTag(out, "data");
  Put(out, static_cast<std::uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

void WavFile::Write(const std::filesystem::path& file) const { WriteBytes(file, Bytes()); }

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TempFolder::TempFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
  // Clears leftovers from an earlier process that had the same id.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::test
