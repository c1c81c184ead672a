#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"

namespace engine {

// Typed reading of authored fields. Optional reads leave the target untouched when the field is
// absent; a field of the wrong shape throws an AssetError naming the file and the field.
class FieldReader {
 public:
  FieldReader(const nlohmann::json& fields, std::string sourcePath, std::string prefix = "");

  bool Has(std::string_view name) const;
  const nlohmann::json* Find(std::string_view name) const;
  const nlohmann::json& Json() const { return fields_; }
  const std::string& Path() const { return path_; }
  // A reader of a nested object, whose errors name the full field path ("a.b").
  FieldReader Child(std::string_view name) const;
  std::string FieldName(std::string_view name) const;
  // Readers of the objects of an array field, whose errors name "name[i].field"; none when the
  // field is absent. A field that is not an array fails with `message`.
  std::vector<FieldReader> Elements(std::string_view name, std::string_view message = "must be an array") const;

  bool Read(std::string_view name, int& out) const;
  bool Read(std::string_view name, float& out) const;
  bool Read(std::string_view name, double& out) const;
  bool Read(std::string_view name, bool& out) const;
  bool Read(std::string_view name, std::string& out) const;
  bool Read(std::string_view name, glm::vec2& out) const;
  bool Read(std::string_view name, glm::vec3& out) const;
  bool Read(std::string_view name, glm::vec4& out) const;
  bool Read(std::string_view name, Color& out) const;
  bool Read(std::string_view name, std::vector<int>& out) const;
  bool Read(std::string_view name, std::vector<float>& out) const;
  bool Read(std::string_view name, std::vector<std::string>& out) const;

  template <class T>
  void Required(std::string_view name, T& out) const {
    if (!Read(name, out)) Fail(name, "is missing");
  }
  template <class T>
  T Get(std::string_view name, T fallback) const {
    Read(name, fallback);
    return fallback;
  }

  [[noreturn]] void Fail(std::string_view field, std::string_view message) const;

 private:
  template <class T>
  bool ReadNumber(std::string_view name, T& out) const;
  bool ReadFloats(std::string_view name, float* out, size_t count) const;

  const nlohmann::json& fields_;
  std::string path_;
  std::string prefix_;
};

}  // namespace engine
