#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/FieldReader.h"

namespace engine {

class ObjectReadContext;

// The serialized fields of one type, declared once: name, member and type. The member's initial
// value is the default (a field absent from the file leaves it). The one table reads the fields,
// names a bad one by its path in the file, and tells which fields exist (for animation bindings and
// tools):
//   static const FieldTable<SafeArea>& Fields() {
//     static const auto table = FieldTable<SafeArea>().Add("m_leftNotSafeAreaMultiplier", &SafeArea::m_left);
//     return table;
//   }
template <class T>
class FieldTable {
 public:
  using Reader = std::function<void(T&, const FieldReader&, ObjectReadContext&)>;
  struct Entry {
    std::string name;
    std::string type;
    Reader read;
  };

  template <class M>
  FieldTable&& Add(std::string name, M T::*member) && {
    Add(std::move(name), member);
    return std::move(*this);
  }
  template <class M>
  FieldTable& Add(std::string name, M T::*member) & {
    const std::string key = name;
    entries_.push_back({std::move(name), FieldCodec<M>::TypeName(),
                        [member, key](T& target, const FieldReader& fields, ObjectReadContext& context) {
                          FieldCodec<M>::Read(fields, key, target.*member, context);
                        }});
    return *this;
  }
  // A field whose reading is the type's own (a binding list, an event's listeners).
  FieldTable&& Custom(std::string name, std::string type, Reader read) && {
    entries_.push_back({std::move(name), std::move(type), std::move(read)});
    return std::move(*this);
  }
  // The fields of a base type come first, as the base declares them.
  template <class Base>
  FieldTable&& Inherit(const FieldTable<Base>& base) && {
    static_assert(std::is_base_of_v<Base, T>);
    for (const auto& entry : base.Entries())
      entries_.push_back({entry.name, entry.type, [read = entry.read](T& target, const FieldReader& f,
                                                                      ObjectReadContext& c) { read(target, f, c); }});
    return std::move(*this);
  }

  void Read(T& target, const FieldReader& fields, ObjectReadContext& context) const {
    for (const Entry& entry : entries_) entry.read(target, fields, context);
  }
  const std::vector<Entry>& Entries() const { return entries_; }
  const Entry* Find(std::string_view name) const {
    for (const Entry& entry : entries_)
      if (entry.name == name) return &entry;
    return nullptr;
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
