#pragma once
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class BinaryWriter;
class BinaryReader;

// How an object goes into the binary format. By default the object itself provides
//   static constexpr std::string_view kSerialTypeName = "PlayerSave";  // stable: it names the type in files
//   void Write(BinaryWriter& writer) const;
//   void Read(BinaryReader& reader);
// A type that cannot take members specializes BinaryTraits instead. Objects nested inside another
// object's payload need only Write and Read.
template <class T>
struct BinaryTraits {
  static constexpr std::string_view TypeName() { return T::kSerialTypeName; }
  static void Write(BinaryWriter& writer, const T& value) { value.Write(writer); }
  static void Read(BinaryReader& reader, T& value) { value.Read(reader); }
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

}  // namespace engine
