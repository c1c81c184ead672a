#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Remembers, for each type asked for and each complete type of an object, how far the pointer
// moves in a cast: for a given complete type that distance never changes. The component and object
// searches cast every candidate, and a failing dynamic_cast walks the whole class tree comparing
// type names, which made the searches a large part of a frame. (Our classes have no virtual bases,
// so the distance is the same while an object is being built or torn down.)
// Each asked-for type has a small table of its own, keyed by the complete type alone and read inline,
// so a known answer costs a hash and a compare or two. Main-thread caches; a thread of its own gets
// its own tables, freed when it ends.
class TypeCastCache {
 public:
  static constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;

  // dynamic_cast<T*>(object), answered from T's table once the complete type has been cast once.
  template <class T, class Base>
  static T* Cast(Base* object) {
    if (!object) return nullptr;
    const std::type_info* from = &typeid(*object);
    using Target = std::remove_cv_t<T>;
    const Known* known = Probe(table_<Target>, from);
    const std::ptrdiff_t offset = known ? known->offset : Learn<Target>(object, *from);
    if (offset == kNoCast) return nullptr;
    return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(object)) + offset);
  }

 private:
  struct Known {
    const std::type_info* from = nullptr;  // null: a free slot
    std::ptrdiff_t offset = 0;
  };
  // Open addressing, at most half full. Plain data, so reading it needs no per-thread set-up check.
  // No member initialisers: clang refuses them in a class's own static member's initialiser, and a
  // value-initialised table is all zero anyway.
  struct Table {
    Known* slots;
    std::size_t mask;
    std::size_t used;
  };
  template <class T>
  static inline thread_local Table table_{};

  static std::size_t Hash(const std::type_info* from) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(from));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32);
  }
  static const Known* Probe(const Table& table, const std::type_info* from) {
    if (!table.slots) return nullptr;
    for (std::size_t i = Hash(from) & table.mask;; i = (i + 1) & table.mask) {
      const Known& slot = table.slots[i];
      if (slot.from == from) return &slot;
      if (!slot.from) return nullptr;
    }
  }
  // The first cast of this complete type to T: the real one, written down.
  template <class T, class Base>
  [[gnu::noinline]] static std::ptrdiff_t Learn(Base* object, const std::type_info& from) {
    const T* typed = dynamic_cast<const T*>(object);
    const std::ptrdiff_t offset = typed ? reinterpret_cast<const char*>(typed) - reinterpret_cast<const char*>(object) : kNoCast;
    Remember(table_<T>, from, offset);
    return offset;
  }
  static void Remember(Table& table, const std::type_info& from, std::ptrdiff_t offset);
  static void Place(Table& table, const Known& known);
  static void Adopt(Table& table);
  static void Grow(Table& table);
};

}  // namespace engine
