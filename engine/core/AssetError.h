#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A broken asset or scene definition: names the file and the field at fault.
class AssetError : public std::runtime_error {
 public:
  AssetError(std::string path, std::string field, const std::string& message)
      : std::runtime_error(path + (field.empty() ? "" : ": field '" + field + "'") + ": " + message),
        path_(std::move(path)), field_(std::move(field)), message_(message) {}
  // An error whose message already names the file (and where in it), as JsonReader's do.
  static AssetError Whole(std::string path, const std::string& message) { return AssetError(std::move(path), message); }
  const std::string& Path() const { return path_; }
  const std::string& Field() const { return field_; }
  const std::string& Message() const { return message_; }

 private:
  AssetError(std::string path, const std::string& message)
      : std::runtime_error(message), path_(std::move(path)), message_(message) {}

  std::string path_;
  std::string field_;
  std::string message_;
};

}  // namespace engine
