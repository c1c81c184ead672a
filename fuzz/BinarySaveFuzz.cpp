// A binary save file: the envelope (magic, version, type name, length, checksum) and a payload with a
// field of every kind. Each input is tried as it is and again with its checksum made right, so that
// the fuzzer gets past the checksum into the payload.
#include <vector>

#include "engine/serial/BinarySerializer.h"
#include "fuzz/FuzzSupport.h"
#include "tests/engine/serial/ProgressSample.h"

namespace {

void Read(std::span<const std::uint8_t> bytes) {
  try {
    engine::BinarySerializer::Deserialize<engine::test::Progress>(bytes);
  } catch (const engine::SerialError&) {
    // a file that cannot be read back is an error the game reports; anything else is a fault
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Read({data, size});
  constexpr std::size_t kChecksum = engine::BinarySerializer::kChecksumSize;
  if (size < kChecksum) return 0;
  std::vector<std::uint8_t> mended(data, data + size);
  const std::uint32_t crc = engine::BinarySerializer::Crc32(std::span(mended).first(size - kChecksum));
  for (std::size_t i = 0; i < kChecksum; ++i) mended[size - kChecksum + i] = static_cast<std::uint8_t>(crc >> (8 * i));
  Read(mended);
  return 0;
}
