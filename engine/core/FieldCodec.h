#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/Ref.h"

namespace engine {

// The authored names of an enumeration's values, in value order from 0; specialise it to let a
// file write "Yoyo" instead of 1. Without names only the numbers are read.
template <class E>
struct EnumNames {
  static constexpr const char* const* names = nullptr;
  static constexpr int count = 0;
};

// How one member type is read from a field. Read leaves the member as it was when the field is
// absent and fails (naming the field) when it has the wrong shape.
template <class M, class = void>
struct FieldCodec {
  static std::string TypeName() { return "value"; }
  static void Read(const FieldReader& fields, std::string_view name, M& out, ObjectReadContext&) { fields.Read(name, out); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::string TypeName() { return "enum"; }
  // The last valid value; enumerations used as fields are numbered 0..Max without gaps.
  static void Read(const FieldReader& fields, std::string_view name, E& out, ObjectReadContext&) {
    const nlohmann::json* value = fields.Find(name);
    if (!value) return;
    if (value->is_string() && EnumNames<E>::names) {
      const std::string text = value->get<std::string>();
      std::string all;
      for (int i = 0; i < EnumNames<E>::count; ++i) {
        if (text == EnumNames<E>::names[i]) return void(out = static_cast<E>(i));
        all += (i ? ", " : "") + std::string(EnumNames<E>::names[i]);
      }
      fields.Fail(name, "names the unknown value '" + text + "' (one of " + all + ")");
    }
    int number = 0;
    if (!value->is_number_integer()) fields.Fail(name, "must be a whole number");
    number = value->get<int>();
    if (EnumNames<E>::names && (number < 0 || number >= EnumNames<E>::count))
      fields.Fail(name, "is out of range (" + std::to_string(number) + ")");
    out = static_cast<E>(number);
  }
};

// A data asset by its resource path ("Clips/Show.json"), loaded once and shared.
template <class A>
struct FieldCodec<A*, std::enable_if_t<std::is_base_of_v<DataAsset, std::remove_const_t<A>>>> {
  static std::string TypeName() { return "asset"; }
  static void Read(const FieldReader& fields, std::string_view name, A*& out, ObjectReadContext& context) {
    if (fields.Has(name)) out = context.Asset<std::remove_const_t<A>>(fields, name);
  }
};

// A reference to an object of the same scene, by its path ("Panel/Dummy"); resolved once the whole
// tree exists.
template <class U>
struct FieldCodec<Ref<U>> {
  static std::string TypeName() { return "object"; }
  static void Read(const FieldReader& fields, std::string_view name, Ref<U>& out, ObjectReadContext& context) {
    context.ObjectRef<U>(fields, name, [&out](U* object) { out = object; });
  }
};

// References to objects of the same scene, by their paths.
template <class U>
struct FieldCodec<std::vector<Ref<U>>> {
  static std::string TypeName() { return "objects"; }
  static void Read(const FieldReader& fields, std::string_view name, std::vector<Ref<U>>& out,
                   ObjectReadContext& context) {
    context.ObjectRefList<U>(fields, name, [&out](std::vector<U*> objects) {
      out.assign(objects.begin(), objects.end());
    });
  }
};

// A nested record that declares its own fields (static Fields()), as an object: {"left": 4}.
template <class S>
struct FieldCodec<S, std::enable_if_t<!std::is_enum_v<S>, std::void_t<decltype(S::Fields().Read(
                                                              std::declval<S&>(), std::declval<const FieldReader&>(),
                                                              std::declval<ObjectReadContext&>()))>>> {
  static std::string TypeName() { return "record"; }
  static void Read(const FieldReader& fields, std::string_view name, S& out, ObjectReadContext& context) {
    if (fields.Has(name)) S::Fields().Read(out, fields.Child(name), context);
  }
};

// A list of records that declare their own fields (static Fields()).
template <class S>
struct FieldCodec<std::vector<S>, std::void_t<decltype(S::Fields())>> {
  static std::string TypeName() { return "list"; }
  static void Read(const FieldReader& fields, std::string_view name, std::vector<S>& out, ObjectReadContext& context) {
    if (!fields.Has(name)) return;
    out.clear();
    const std::vector<FieldReader> elements = fields.Elements(name);
    out.reserve(elements.size());  // references into the items are resolved after the whole tree
    for (const FieldReader& element : elements) {
      S& item = out.emplace_back();
      S::Fields().Read(item, element, context);
    }
  }
};

}  // namespace engine
