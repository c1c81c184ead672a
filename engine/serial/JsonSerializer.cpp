/*
 * Holds the parts of the JSON conversion that need no template: dumping, parsing through
 * JsonReader, and reporting errors to an optional string.
 */
#include "engine/serial/JsonSerializer.h"

#include <stdexcept>

#include "engine/core/JsonReader.h"

namespace engine {
namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the rest reads on its own.
std::string_view WithoutPrefix(std::string_view message) {
  if (message.starts_with("[json.exception.")) {
    const size_t end = message.find("] ");
    // Without the closing bracket the message is passed on whole.
    if (end != std::string_view::npos) return message.substr(end + 2);
  }
  return message;
}

}  // namespace

std::string JsonSerializer::Dump(const nlohmann::json& json, bool pretty) {
  // An indent of -1 puts everything on one line, and false leaves non-ASCII text unescaped.
  return json.dump(pretty ? kIndent : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonSerializer::Parse(std::string_view text, nlohmann::json& out, std::string* error) {
  JsonReader::Result read = JsonReader::Parse(text, "text");
  // out is assigned only after success, so a failed parse leaves it as it was.
  if (!read.ok) {
    SetError(error, read.error);
    return false;
  }
  out = std::move(read.value);
  return true;
}

void JsonSerializer::RequireObject(const nlohmann::json& json, std::string_view typeName) {
  if (!json.is_object())
    throw std::invalid_argument(std::string(typeName) + " must be a JSON object, not " + json.type_name());
}

void JsonSerializer::SetError(std::string* error, std::string_view message) {
  // Callers may pass null when they do not want the message.
  if (error) *error = WithoutPrefix(message);
}

}  // namespace engine
