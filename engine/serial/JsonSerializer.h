#pragma once
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

// Objects to and from JSON text through the ADL to_json / from_json convention of nlohmann::json.
// FromJson never throws: malformed text, or a from_json that throws, answers false with a message
// and leaves the object untouched. Text is read by JsonReader, so parse errors read
// "text:<line>:<column>: ..." and nesting is limited. Objects whose from_json is made of ReadField
// calls (ENGINE_JSON_FIELDS does this) are read leniently: a field that is missing or does not fit
// keeps the value it had, unknown fields are ignored.
class JsonSerializer {
 public:
  static constexpr int kIndent = 4;

  // Pretty text is indented by kIndent spaces. Bytes that are not UTF-8 become U+FFFD.
  template <class T>
  static std::string ToJson(const T& object, bool pretty = true) {
    return Dump(nlohmann::json(object), pretty);
  }

  template <class T>
  static bool FromJson(std::string_view text, T& out, std::string* error = nullptr);

  static std::string Dump(const nlohmann::json& json, bool pretty);
  static bool Parse(std::string_view text, nlohmann::json& out, std::string* error = nullptr);

  // For from_json functions: json[key] into field when it is there and fits, otherwise field stays.
  template <class F>
  static void ReadField(const nlohmann::json& json, std::string_view key, F& field);
  // Throws unless json is an object, so that "42" is not read as an object with every field missing.
  static void RequireObject(const nlohmann::json& json, std::string_view typeName);

 private:
  template <class F>
  static bool FitsNumber(const nlohmann::json& value);
  static void SetError(std::string* error, std::string_view message);
};

template <class T>
bool JsonSerializer::FromJson(std::string_view text, T& out, std::string* error) {
  nlohmann::json json;
  if (!Parse(text, json, error)) return false;
  T parsed = out;
  try {
    json.get_to(parsed);
  } catch (const std::exception& e) {
    SetError(error, e.what());
    return false;
  }
  out = std::move(parsed);
  return true;
}

template <class F>
void JsonSerializer::ReadField(const nlohmann::json& json, std::string_view key, F& field) {
  if (!json.is_object()) return;
  const auto it = json.find(key);
  if (it == json.end() || !FitsNumber<F>(*it)) return;
  try {
    F value = field;
    it->get_to(value);
    field = std::move(value);
  } catch (const std::exception&) {
    // a field that does not fit keeps its value
  }
}

// nlohmann converts any number to any arithmetic type with a plain cast; a value outside the field's
// range must not be wrapped or (for floating-point sources) become undefined behaviour.
template <class F>
bool JsonSerializer::FitsNumber(const nlohmann::json& value) {
  if constexpr (std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) {
    using Limits = std::numeric_limits<F>;
    if (value.is_number_float()) {
      const double d = value.get<double>();
      if constexpr (std::is_floating_point_v<F>) return !std::isfinite(d) || std::fabs(d) <= static_cast<double>(Limits::max());
      else return d >= static_cast<double>(Limits::lowest()) && d < static_cast<double>(Limits::max()) + 1.0;
    }
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    if (value.is_number_integer()) {
      const std::int64_t i = value.get<std::int64_t>();
      if constexpr (std::is_floating_point_v<F>) return true;
      else if constexpr (std::is_unsigned_v<F>) return i >= 0 && static_cast<std::uint64_t>(i) <= Limits::max();
      else return i >= static_cast<std::int64_t>(Limits::min()) && i <= static_cast<std::int64_t>(Limits::max());
    }
  }
  return true;
}

}  // namespace engine

#define ENGINE_JSON_FIELD_TO_(field) engine_json_j[#field] = engine_json_v.field;
#define ENGINE_JSON_FIELD_FROM_(field) ::engine::JsonSerializer::ReadField(engine_json_j, #field, engine_json_v.field);

// Defines to_json and from_json for the listed fields of Type, keyed by the field names; from_json is
// lenient (see JsonSerializer). Use it in the namespace of Type.
#define ENGINE_JSON_FIELDS(Type, ...)                                                          \
  inline void to_json(nlohmann::json& engine_json_j, const Type& engine_json_v) {              \
    engine_json_j = nlohmann::json::object();                                                  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_FIELD_TO_, __VA_ARGS__))              \
  }                                                                                            \
  inline void from_json(const nlohmann::json& engine_json_j, Type& engine_json_v) {            \
    ::engine::JsonSerializer::RequireObject(engine_json_j, #Type);                             \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_FIELD_FROM_, __VA_ARGS__))            \
  }
