/*
 * Looks up named values in one JSON object and converts them to C++ values, checking the JSON type
 * before each conversion. Lookups by name go through Find, so absent fields are treated alike: the
 * readers return false and leave the target alone. A wrong shape ends in Fail, which throws, so
 * the code after a check can rely on it having passed. Child and Elements make further readers for
 * nested objects, handing on the source path and a longer prefix.
 */
#include "engine/core/FieldReader.h"

#include "engine/core/AssetError.h"
#include "engine/core/JsonReader.h"

namespace engine {

// Only a reference to the JSON is kept, so the document must outlive this reader and the readers
// made from it.
FieldReader::FieldReader(const nlohmann::json& fields, std::string sourcePath, std::string prefix)
    : fields_(fields), path_(std::move(sourcePath)), prefix_(std::move(prefix)) {}

// An explicit null counts as absent, and so does every field when the JSON is not an object. The
// pointer leads into the document itself.
const nlohmann::json* FieldReader::Find(std::string_view name) const {
  if (!fields_.is_object()) return nullptr;
  auto it = fields_.find(name);
  return it == fields_.end() || it->is_null() ? nullptr : &*it;
}

bool FieldReader::Has(std::string_view name) const { return Find(name) != nullptr; }

std::string FieldReader::FieldName(std::string_view name) const { return prefix_ + std::string(name); }

FieldReader FieldReader::Child(std::string_view name) const {
  // Static because the returned reader keeps a reference to it; a local object would be gone by
  // the time an absent child is read.
  static const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json* child = Find(name);
  if (child && !child->is_object()) Fail(name, "must be an object");
  return FieldReader(child ? *child : empty, path_, FieldName(name) + ".");
}

std::vector<FieldReader> FieldReader::Elements(std::string_view name, std::string_view message) const {
  std::vector<FieldReader> elements;
  const nlohmann::json* list = Find(name);
  if (!list) return elements;
  if (!list->is_array()) Fail(name, message);
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string element = std::string(name) + "[" + std::to_string(i) + "]";
    // A null element fails here too, unlike a null field, so positions in the result match those
    // in the file.
    if (!(*list)[i].is_object()) Fail(element, "must be an object");
    elements.emplace_back((*list)[i], path_, FieldName(element) + ".");
  }
  return elements;
}

// The prefix is added here, so callers pass the bare name: with prefix "a." the field "b" is
// reported as "a.b".
void FieldReader::Fail(std::string_view field, std::string_view message) const {
  // the message may quote what the file held, which could be a megabyte long
  throw AssetError(path_, FieldName(field), JsonReader::Cut(message));
}

template <class T>
bool FieldReader::ReadNumber(std::string_view name, T& out) const {
  const nlohmann::json* value = Find(name);
  if (!value) return false;
  if (!value->is_number()) Fail(name, "must be a number");
  out = value->get<T>();
  return true;
}

bool FieldReader::Read(std::string_view name, int& out) const {
  const nlohmann::json* value = Find(name);
  if (!value) return false;
  if (!value->is_number_integer()) Fail(name, "must be an integer");
  // Read wide first so that 3000000000 is refused instead of being narrowed to some other int.
  const auto wide = value->get<long long>();
  if (wide < INT32_MIN || wide > INT32_MAX) Fail(name, "is out of the 32-bit range");
  out = static_cast<int>(wide);
  return true;
}

bool FieldReader::Read(std::string_view name, float& out) const { return ReadNumber(name, out); }
bool FieldReader::Read(std::string_view name, double& out) const { return ReadNumber(name, out); }

bool FieldReader::Read(std::string_view name, bool& out) const {
  const nlohmann::json* value = Find(name);
  if (!value) return false;
  if (value->is_boolean()) {
    out = value->get<bool>();
  } else if (value->is_number_integer()) {
    // Whole numbers serve as flags: 0 is false, 1 or -1 is true, but 1.0 is refused.
    out = value->get<long long>() != 0;
  } else {
    Fail(name, "must be true or false");
  }
  return true;
}

bool FieldReader::Read(std::string_view name, std::string& out) const {
  const nlohmann::json* value = Find(name);
  if (!value) return false;
  if (!value->is_string()) Fail(name, "must be a string");
  out = value->get<std::string>();
  return true;
}

bool FieldReader::ReadFloats(std::string_view name, float* out, size_t count) const {
  const nlohmann::json* value = Find(name);
  if (!value) return false;
  if (!value->is_array() || value->size() != count)
    Fail(name, "must be an array of " + std::to_string(count) + " numbers");
  for (size_t i = 0; i < count; ++i) {
    if (!(*value)[i].is_number()) Fail(name, "must be an array of " + std::to_string(count) + " numbers");
    out[i] = (*value)[i].get<float>();
  }
  return true;
}

// The vector overloads fill the components through a pointer to x, relying on glm storing them one
// after another.
bool FieldReader::Read(std::string_view name, glm::vec2& out) const { return ReadFloats(name, &out.x, 2); }
bool FieldReader::Read(std::string_view name, glm::vec3& out) const { return ReadFloats(name, &out.x, 3); }
bool FieldReader::Read(std::string_view name, glm::vec4& out) const { return ReadFloats(name, &out.x, 4); }

bool FieldReader::Read(std::string_view name, Color& out) const {
  const nlohmann::json* value = Find(name);
  if (!value) return false;
  // Three numbers give an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1). Other shapes must pass
  // the four-number read below.
  if (value->is_array() && value->size() == 3) {
    glm::vec3 rgb;
    ReadFloats(name, &rgb.x, 3);
    out = Color(rgb.x, rgb.y, rgb.z, 1);
    return true;
  }
  glm::vec4 rgba;
  ReadFloats(name, &rgba.x, 4);
  out = Color(rgba);
  return true;
}

namespace {
template <class T, class Check>
bool ReadList(const FieldReader& reader, std::string_view name, std::vector<T>& out, Check check, const char* what) {
  const nlohmann::json* value = reader.Find(name);
  if (!value) return false;
  if (!value->is_array()) reader.Fail(name, std::string("must be an array of ") + what);
  // Gathered aside, so a bad item halfway through leaves the caller's list as it was. An empty
  // array is a present field and empties the list.
  std::vector<T> result;
  for (const auto& item : *value) {
    if (!check(item)) reader.Fail(name, std::string("must be an array of ") + what);
    result.push_back(item.template get<T>());
  }
  out = std::move(result);
  return true;
}
}  // namespace

bool FieldReader::Read(std::string_view name, std::vector<int>& out) const {
  return ReadList(*this, name, out, [](const nlohmann::json& j) { return j.is_number_integer(); }, "integers");
}
// Whole numbers are accepted among the floats, so [1, 2.5] is read.
bool FieldReader::Read(std::string_view name, std::vector<float>& out) const {
  return ReadList(*this, name, out, [](const nlohmann::json& j) { return j.is_number(); }, "numbers");
}
bool FieldReader::Read(std::string_view name, std::vector<std::string>& out) const {
  return ReadList(*this, name, out, [](const nlohmann::json& j) { return j.is_string(); }, "strings");
}

}  // namespace engine
