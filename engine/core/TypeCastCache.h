#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

// Remembers, per pair of (complete type of an object, type asked for), how far the pointer moves
// in a cast: for a given complete type that distance never changes. The component and object
// searches cast every candidate, and a failing dynamic_cast walks the whole class tree comparing
// type names, which made the searches a large part of a frame. (Our classes have no virtual bases,
// so the distance is the same while an object is being built or torn down.) Main-thread caches; a thread of its
// own gets its own table.
class TypeCastCache {
 public:
  static constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;

  // The distance remembered for the pair; `known` false when the pair was never cast.
  static std::ptrdiff_t Find(const std::type_info& from, const std::type_info& to, bool& known);
  static void Remember(const std::type_info& from, const std::type_info& to, std::ptrdiff_t offset);

  // dynamic_cast<T*>(object), answered from the table once the pair has been cast once.
  template <class T, class Base>
  static T* Cast(Base* object) {
    if (!object) return nullptr;
    const std::type_info& from = typeid(*object);
    bool known = false;
    const std::ptrdiff_t offset = Find(from, typeid(T), known);
    const char* bytes = reinterpret_cast<const char*>(object);
    if (known) return offset == kNoCast ? nullptr : reinterpret_cast<T*>(const_cast<char*>(bytes) + offset);
    T* typed = dynamic_cast<T*>(object);
    Remember(from, typeid(T), typed ? reinterpret_cast<const char*>(typed) - bytes : kNoCast);
    return typed;
  }

 private:
  struct Slot {
    const std::type_info* from = nullptr;
    const std::type_info* to = nullptr;
    std::ptrdiff_t offset = 0;
  };
  struct Table {
    std::vector<Slot> slots;
    size_t used = 0;
  };
  static Table& Local();
  static size_t Hash(const std::type_info* from, const std::type_info* to, size_t mask);
  static void Grow(Table& table);
};

}  // namespace engine
