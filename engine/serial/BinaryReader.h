#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/serial/BinaryTraits.h"

namespace engine {

// Reads back what BinaryWriter wrote. Every read is checked against the bytes left: running past the
// end, a bool that is neither 0 nor 1, or a count larger than the bytes left throws SerialError of
// kind BadPayload. The reader only views the bytes; they must outlive it.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  template <class T>
  void Read(T& out);
  template <class T>
  T Read() {
    T value{};
    Read(value);
    return value;
  }

  std::string ReadString();
  std::span<const std::uint8_t> ReadBytes(std::size_t count);
  // A u32 count of elements that each take at least minElementSize bytes (at least one).
  std::size_t ReadCount(std::size_t minElementSize);

  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }

 private:
  std::uint64_t ReadLittleEndian(std::size_t size);
  bool ReadBool();

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

template <class T>
void BinaryReader::Read(T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    out = ReadBool();
  } else if constexpr (std::is_enum_v<T>) {
    // Any value of the underlying type is a valid enum class value; for a plain enum an unlisted
    // value read from a foreign file would be undefined behaviour.
    static_assert(!std::is_convertible_v<T, std::underlying_type_t<T>>, "binary files hold enum class values only");
    out = static_cast<T>(Read<std::underlying_type_t<T>>());
  } else if constexpr (std::is_integral_v<T>) {
    out = static_cast<T>(static_cast<std::make_unsigned_t<T>>(ReadLittleEndian(sizeof(T))));
  } else if constexpr (std::is_same_v<T, float>) {
    out = std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
  } else if constexpr (std::is_same_v<T, double>) {
    out = std::bit_cast<double>(ReadLittleEndian(8));
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = ReadString();
  } else if constexpr (detail::IsVector<T>::value) {
    using Element = typename T::value_type;
    constexpr std::size_t minSize = std::is_arithmetic_v<Element> || std::is_enum_v<Element> ? sizeof(Element) : 1;
    const std::size_t count = ReadCount(minSize);
    out.clear();
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(Read<Element>());
  } else {
    BinaryTraits<T>::Read(*this, out);
  }
}

}  // namespace engine
