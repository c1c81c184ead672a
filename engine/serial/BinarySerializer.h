#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryTraits.h"
#include "engine/serial/BinaryWriter.h"
#include "engine/serial/SerialError.h"

namespace engine {

// Whole objects as versioned binary files. Layout, little-endian:
//   offset 0   8 bytes  magic 89 'E' 'O' 'B' 0D 0A 1A 0A
//          8   u16      format version (kFormatVersion)
//         10   u16      type name length, 1..kMaxTypeName
//         12   u32      payload length
//         16            type name (UTF-8), then the payload the object wrote
//        end-4 u32      CRC-32 (IEEE) of every byte before it
//
// Errors: anything that cannot be read back (wrong magic, unknown version, a truncated or overlong
// file, a checksum mismatch, a payload the object cannot read, a file that cannot be opened) throws
// SerialError, whose Kind() says which. A sound file that holds an object of another type is not an
// error: reading it as T answers std::nullopt.
class BinarySerializer {
 public:
  static constexpr std::array<std::uint8_t, 8> kMagic = {0x89, 'E', 'O', 'B', 0x0D, 0x0A, 0x1A, 0x0A};
  static constexpr std::uint16_t kFormatVersion = 1;
  static constexpr std::size_t kHeaderSize = 16;
  static constexpr std::size_t kChecksumSize = 4;
  static constexpr std::size_t kMaxTypeName = 1024;

  struct Envelope {
    std::string typeName;
    std::span<const std::uint8_t> payload;  // a view into the bytes given to Unwrap
  };

  template <class T>
  static std::vector<std::uint8_t> Serialize(const T& object);
  template <class T>
  static std::optional<T> Deserialize(std::span<const std::uint8_t> bytes);

  // Writes to "<path>.tmp", flushes it to disk and renames it over path, so a crash leaves either the
  // old file or the new one.
  template <class T>
  static void WriteFile(const std::filesystem::path& path, const T& object);
  // A missing file is an Io error; callers that expect it absent check first.
  template <class T>
  static std::optional<T> ReadFile(const std::filesystem::path& path);

  static std::vector<std::uint8_t> Wrap(std::string_view typeName, std::span<const std::uint8_t> payload);
  static Envelope Unwrap(std::span<const std::uint8_t> bytes);
  static void WriteBytesToFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
  static std::vector<std::uint8_t> ReadBytesFromFile(const std::filesystem::path& path);
  static std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

 private:
  [[noreturn]] static void PayloadError(std::string_view typeName, const std::string& problem);
};

template <class T>
std::vector<std::uint8_t> BinarySerializer::Serialize(const T& object) {
  BinaryWriter writer;
  writer.Write(object);
  return Wrap(BinaryTraits<T>::TypeName(), writer.Bytes());
}

template <class T>
std::optional<T> BinarySerializer::Deserialize(std::span<const std::uint8_t> bytes) {
  const Envelope envelope = Unwrap(bytes);
  if (envelope.typeName != BinaryTraits<T>::TypeName()) return std::nullopt;
  BinaryReader reader(envelope.payload);
  T object{};
  try {
    reader.Read(object);
  } catch (const SerialError& error) {
    PayloadError(envelope.typeName, error.what());
  }
  if (reader.Remaining() != 0) PayloadError(envelope.typeName, std::to_string(reader.Remaining()) + " bytes left unread");
  return object;
}

template <class T>
void BinarySerializer::WriteFile(const std::filesystem::path& path, const T& object) {
  WriteBytesToFile(path, Serialize(object));
}

template <class T>
std::optional<T> BinarySerializer::ReadFile(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadBytesFromFile(path);
  try {
    return Deserialize<T>(bytes);
  } catch (const SerialError& error) {
    throw SerialError(error.Kind(), path.string() + ": " + error.what());
  }
}

}  // namespace engine
