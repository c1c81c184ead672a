#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// JSON read from a file or a download, with errors that say where the text went wrong:
// "<source>:<line>:<column>: not valid JSON: <what>".
struct JsonText {
  bool ok = false;
  nlohmann::json value;
  std::string error;

  static JsonText Parse(std::string_view text, const std::string& source);
  static JsonText ReadFile(const std::filesystem::path& file);
};
