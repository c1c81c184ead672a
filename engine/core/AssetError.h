#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A broken asset or scene definition: names the file and the field at fault.
class AssetError : public std::runtime_error {
 public:
  AssetError(std::string path, std::string field, const std::string& message)
      : std::runtime_error(path + (field.empty() ? "" : ": field '" + field + "'") + ": " + message),
        path_(std::move(path)), field_(std::move(field)) {}
  const std::string& Path() const { return path_; }
  const std::string& Field() const { return field_; }

 private:
  std::string path_;
  std::string field_;
};

}  // namespace engine
