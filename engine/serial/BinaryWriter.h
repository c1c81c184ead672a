#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serial/BinaryTraits.h"

namespace engine {

// Appends values in a fixed little-endian layout, the same on every platform:
// integers and enums in their own width, bool as one byte 0/1, float and double as IEEE bits,
// strings as a u32 byte count and the bytes, vectors as a u32 element count and the elements,
// objects through BinaryTraits.
class BinaryWriter {
 public:
  template <class T>
  void Write(const T& value);

  void WriteString(std::string_view text);
  void WriteBytes(std::span<const std::uint8_t> bytes);  // raw, without a count
  void WriteCount(std::size_t count);                    // throws SerialError above u32

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

 private:
  void WriteLittleEndian(std::uint64_t bits, std::size_t size);

  std::vector<std::uint8_t> bytes_;
};

template <class T>
void BinaryWriter::Write(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    WriteLittleEndian(value ? 1 : 0, 1);
  } else if constexpr (std::is_enum_v<T>) {
    Write(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    WriteLittleEndian(static_cast<std::make_unsigned_t<T>>(value), sizeof(T));
  } else if constexpr (std::is_same_v<T, float>) {
    WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
  } else if constexpr (std::is_same_v<T, double>) {
    WriteLittleEndian(std::bit_cast<std::uint64_t>(value), 8);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    WriteString(value);
  } else if constexpr (detail::IsVector<T>::value) {
    WriteCount(value.size());
    for (const auto& element : value) Write(element);
  } else {
    BinaryTraits<T>::Write(*this, value);
  }
}

}  // namespace engine
