#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The one way JSON from outside comes in: files, downloads, caches, authored assets. It never throws
// and never builds a tree deeper than kMaxDepth (the copy and print of a tree are recursive, so a
// hostile 100,000-deep document would otherwise crash whoever touches it). Every fault, be it a
// syntax error, nesting too deep or a number beyond the double range, reads
//   "<source>:<line>:<column>: not valid JSON: <what>"
// with the quoted part of <what> cut to a length a log line can carry.
class JsonReader {
 public:
  static constexpr int kMaxDepth = 256;
  // About this many characters of a hostile value are echoed into a log line.
  static constexpr size_t kEchoLimit = 200;

  struct Result {
    bool ok = false;
    nlohmann::json value;
    std::string error;
  };

  static Result Parse(std::string_view text, const std::string& source, int maxDepth = kMaxDepth);
  // "<file>: cannot be read" when the file cannot be opened.
  static Result ReadFile(const std::filesystem::path& file, int maxDepth = kMaxDepth);

  // The text cut to about kEchoLimit characters, marked "..." where it was cut.
  static std::string Cut(std::string_view text);
  // A value's JSON text for a log line, cut as above.
  static std::string Echo(const nlohmann::json& value);
};

}  // namespace engine
