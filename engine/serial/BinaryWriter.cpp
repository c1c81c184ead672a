/*
 * Appends to one growing byte vector; strings get their length from WriteCount, and numbers go
 * through WriteLittleEndian.
 */
#include "engine/serial/BinaryWriter.h"

#include <limits>
#include <string>

#include "engine/serial/SerialError.h"

namespace engine {

void BinaryWriter::WriteString(std::string_view text) {
  WriteCount(text.size());
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

// The range check precedes the write because only the low four bytes are stored.
void BinaryWriter::WriteCount(std::size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max())
    throw SerialError(SerialErrorKind::BadPayload, "a count of " + std::to_string(count) + " does not fit 32 bits");
  WriteLittleEndian(count, 4);
}

void BinaryWriter::WriteLittleEndian(std::uint64_t bits, std::size_t size) {
  // Shifting makes the order independent of the host: 0x0102 with size 2 gives 02 01.
  for (std::size_t i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

}  // namespace engine
