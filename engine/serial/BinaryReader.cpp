/*
 * Reads values from a span of bytes, moving position_ forward. The reads here all end in
 * ReadBytes, which checks the bounds before it moves, and bad data is thrown as a SerialError
 * naming the offset.
 */
#include "engine/serial/BinaryReader.h"

#include "engine/serial/SerialError.h"

namespace engine {
namespace {

[[noreturn]] void Overrun(std::size_t wanted, std::size_t position, std::size_t size) {
  throw SerialError(SerialErrorKind::BadPayload, "a read of " + std::to_string(wanted) + " bytes at offset " +
                                                     std::to_string(position) + " runs past the end (" +
                                                     std::to_string(size) + " bytes)");
}

}  // namespace

// A string is a four-byte length followed by that many bytes, copied without checking their
// encoding.
std::string BinaryReader::ReadString() {
  const std::span<const std::uint8_t> bytes = ReadBytes(ReadCount(1));
  return std::string(bytes.begin(), bytes.end());
}

// The result is a view into the reader's bytes, not a copy, so it must not outlive them.
std::span<const std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
  if (count > Remaining()) Overrun(count, position_, bytes_.size());
  const std::span<const std::uint8_t> bytes = bytes_.subspan(position_, count);
  position_ += count;
  return bytes;
}

// Checked against the bytes left before anything is allocated for the elements.
std::size_t BinaryReader::ReadCount(std::size_t minElementSize) {
  // Kept for the message, as position_ has moved past the count by then.
  const std::size_t start = position_;
  const std::size_t count = static_cast<std::uint32_t>(ReadLittleEndian(4));
  // Dividing avoids the overflow a multiplication could cause. With 10 bytes left and elements of
  // at least 4, the limit is 2, so a count of 3 throws. A minimum of 0 is treated as 1.
  if (count > Remaining() / std::max<std::size_t>(minElementSize, 1))
    throw SerialError(SerialErrorKind::BadPayload, "a count of " + std::to_string(count) + " at offset " +
                                                       std::to_string(start) + " exceeds the " +
                                                       std::to_string(Remaining()) + " bytes left");
  return count;
}

// The lowest byte comes first: 0x34, 0x12 gives 0x1234. Each byte is widened before shifting, and
// size must not exceed 8.
std::uint64_t BinaryReader::ReadLittleEndian(std::size_t size) {
  const std::span<const std::uint8_t> bytes = ReadBytes(size);
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < size; ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  return bits;
}

bool BinaryReader::ReadBool() {
  const std::size_t start = position_;
  const std::uint64_t byte = ReadLittleEndian(1);
  // Only 0 and 1 are accepted, so misaligned data is more likely to be noticed here.
  if (byte > 1)
    throw SerialError(SerialErrorKind::BadPayload,
                      "a bool at offset " + std::to_string(start) + " holds " + std::to_string(byte));
  return byte == 1;
}

}  // namespace engine
