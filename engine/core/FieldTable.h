#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FieldAnimation.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Object.h"

namespace engine {

class ObjectReadContext;

// The serialized fields of one type, declared once: name, member and type. The member's initial
// value is the default (a field absent from the file leaves it). The one table reads the fields,
// names a bad one by its path in the file, and tells clips and tweens what they can animate:
//   static const FieldTable<Slider>& Fields() {
//     static const auto table = FieldTable<Slider>().Add("value", &Slider::value_, &Slider::SetValue);
//     return table;
//   }
// A field given a setter can be animated; the setter is what a clip or tween calls.
template <class T>
class FieldTable : public FieldList {
 public:
  using Reader = std::function<void(T&, const FieldReader&, ObjectReadContext&)>;
  struct Entry {
    std::string name;
    std::string type;
    Reader read;  // null for a value that is only animated (a part of another field)
    std::shared_ptr<const FieldAnimation> animation;
  };

  // `field` is a member pointer, or a callable giving the member's place in the object (a field
  // kept in a nested settings record).
  template <class Field>
  FieldTable&& Add(std::string name, Field field) && {
    Add(std::move(name), field);
    return std::move(*this);
  }
  template <class Field>
  FieldTable& Add(std::string name, Field field) & {
    using M = MemberOf<Field>;
    const std::string key = name;
    entries_.push_back({std::move(name), FieldCodec<M>::TypeName(),
                        [field, key](T& target, const FieldReader& fields, ObjectReadContext& context) {
                          FieldCodec<M>::Read(fields, key, std::invoke(field, target), context);
                        },
                        nullptr});
    return *this;
  }
  // A field that clips and tweens can animate: they read the member and write through the setter
  // (a member function or a callable taking the object and the value).
  template <class Field, class Set>
  FieldTable&& Add(std::string name, Field field, Set set) && {
    Add(std::move(name), field);
    entries_.back().animation =
        MakeAnimation<MemberOf<Field>>([field](T& target) { return std::invoke(field, target); }, set);
    return std::move(*this);
  }
  // A value that is animated but not read on its own (the alpha of a colour).
  template <class V, class Get, class Set>
  FieldTable&& Animated(std::string name, Get get, Set set) && {
    entries_.push_back({std::move(name), "animated", nullptr, MakeAnimation<V>(get, set)});
    return std::move(*this);
  }
  // A field the type reads its own way (a binding list, an event's listeners).
  FieldTable&& Custom(std::string name, std::string type, Reader read) && {
    entries_.push_back({std::move(name), std::move(type), std::move(read), nullptr});
    return std::move(*this);
  }
  // The last field, once read, must pass the test; otherwise reading fails naming it.
  FieldTable&& Check(std::function<bool(const T&)> valid, std::string message) && {
    Entry& entry = entries_.back();
    entry.read = [read = entry.read, valid = std::move(valid), message = std::move(message), key = entry.name](
                     T& target, const FieldReader& fields, ObjectReadContext& context) {
      read(target, fields, context);
      if (fields.Has(key) && !valid(target)) fields.Fail(key, message);
    };
    return std::move(*this);
  }
  // A field that must be given.
  FieldTable&& Required() && {
    Entry& entry = entries_.back();
    entry.read = [read = entry.read, key = entry.name](T& target, const FieldReader& fields, ObjectReadContext& context) {
      if (!fields.Has(key)) fields.Fail(key, "is missing");
      read(target, fields, context);
    };
    return std::move(*this);
  }
  // The fields of a record the type keeps as a member (a settings block), read as the type's own.
  template <class Access, class R>
  FieldTable&& Embed(Access access, const FieldTable<R>& record) && {
    for (const auto& entry : record.Entries())
      if (entry.read)
        entries_.push_back({entry.name, entry.type,
                            [access, read = entry.read](T& target, const FieldReader& f, ObjectReadContext& c) {
                              read(std::invoke(access, target), f, c);
                            },
                            nullptr});
    return std::move(*this);
  }
  // The fields of a base type come first, as the base declares them.
  template <class Base>
  FieldTable&& Inherit(const FieldTable<Base>& base) && {
    static_assert(std::is_base_of_v<Base, T>);
    for (const auto& entry : base.Entries()) {
      Reader read;
      if (entry.read)
        read = [read = entry.read](T& target, const FieldReader& f, ObjectReadContext& c) { read(target, f, c); };
      entries_.push_back({entry.name, entry.type, std::move(read), entry.animation});
    }
    return std::move(*this);
  }

  void Read(T& target, const FieldReader& fields, ObjectReadContext& context) const {
    for (const Entry& entry : entries_)
      if (entry.read) entry.read(target, fields, context);
  }
  const std::vector<Entry>& Entries() const { return entries_; }
  const Entry* Find(std::string_view name) const {
    for (const Entry& entry : entries_)
      if (entry.name == name) return &entry;
    return nullptr;
  }

  const FieldAnimation* Animation(std::string_view name) const override {
    for (const Entry& entry : entries_)
      if (entry.animation && entry.name == name) return entry.animation.get();
    return nullptr;
  }
  std::vector<std::string> AnimatedNames() const override {
    std::vector<std::string> names;
    for (const Entry& entry : entries_)
      if (entry.animation) names.push_back(entry.name);
    return names;
  }

 private:
  template <class Field>
  using MemberOf = std::remove_reference_t<std::invoke_result_t<Field, T&>>;

  template <class V, class Get, class Set>
  static std::shared_ptr<const FieldAnimation> MakeAnimation(Get get, Set set) {
    static_assert(std::is_base_of_v<Object, T>, "only the fields of engine objects are animated");
    using Value = AnimatedValue<V>;
    auto animation = std::make_shared<FieldAnimation>();
    animation->channels = Value::kChannels;
    animation->get = [get](Object& object) { return Value::Pack(get(static_cast<T&>(object))); };
    animation->set = [set](Object& object, const glm::vec4& value) {
      std::invoke(set, static_cast<T&>(object), Value::Unpack(value));
    };
    return animation;
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
