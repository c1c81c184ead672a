/*
 * Lays out a complete WAV file as bytes in memory and, as a separate step, stores bytes on disk.
 * Encode builds the 44-byte header and the samples through Put and PutTag, which append in order,
 * so the sequence of calls is the file format. Write takes any bytes, not only those of Encode.
 */
#include "tools/soundgen/WavWriter.h"

#include <fstream>
#include <system_error>

namespace soundgen {
namespace {

// Shifting sends the lowest byte first on any host: 22050 in four bytes becomes 22 56 00 00 in
// hex.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Byte by byte: GCC 12 warns a range insert here overflows (-Wstringop-overflow, a false positive).
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  // A four-letter literal has five characters with its ending null, which must stay out of the
  // file.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(const std::vector<std::int16_t>& samples, int sampleRate) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
  // header, then the samples. 2205 samples give 4410 data bytes and 4446 here.
  Put(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);  // size of the format block
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes per second, 44100 at a rate of 22050; the next field is the bytes per frame.
  Put(out, static_cast<std::uint32_t>(sampleRate) * kBytesPerSample, 4);
  Put(out, kBytesPerSample, 2);
  Put(out, 16, 2);
  PutTag(out, "data");
  Put(out, dataBytes, 4);
  // Goes through the unsigned type to keep the bit pattern: -1 is stored as FF FF.
  for (std::int16_t sample : samples) Put(out, static_cast<std::uint16_t>(sample), 2);
  return out;
}

bool WavWriter::Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  // A folder that already exists is no error.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot create \"" + file.parent_path().string() + "\": " + ec.message();
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed and the write does nothing, so this one test covers it
  // too.
  if (!out) {
    error = "cannot write \"" + file.string() + "\"";
    return false;
  }
  return true;
}

}  // namespace soundgen
