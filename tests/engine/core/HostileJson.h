#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace engine::test {

// JSON a hostile player or a broken server could hand any reader of the game. Each shape sits in an
// object that would otherwise be a fair asset or settings file, so the fault is all that is wrong.
struct HostileJson {
  std::string name;
  std::string text;
  std::string where;  // "<line>:<column>:" of the fault
};

inline std::ostream& operator<<(std::ostream& out, const HostileJson& shape) { return out << shape.name; }
inline void PrintTo(const HostileJson& shape, std::ostream* out) { *out << shape.name; }

inline std::string Repeated(const std::string& piece, size_t count) {
  std::string text;
  text.reserve(piece.size() * count);
  for (size_t i = 0; i < count; ++i) text += piece;
  return text;
}

inline std::vector<HostileJson> HostileJsonShapes() {
  const std::string head = "{\"type\": \"X\",\n\"fields\": ";  // the shape starts at line 2, column 11, one level deep
  return {
      {"BeyondDouble", head + "{\"v\": 1e309}}", "2:21:"},
      {"BeyondDoubleNegative", head + "{\"v\": -1e309}}", "2:22:"},
      {"FourHundredDigits", head + "{\"v\": " + std::string(400, '9') + "}}", "2:416:"},
      {"DeepArrays", head + Repeated("[", 100000), "2:266:"},
      {"DeepObjects", head + Repeated("{\"a\":", 100000), "2:1286:"},
      {"DeepArraysClosed", head + Repeated("[", 100000) + Repeated("]", 100000) + "}", "2:266:"},
      {"Truncated", head + "{\"v\": [1, 2", "2:22:"},
      {"NulInAString", head + std::string("{\"v\": \"a\0b\"}}", 14), "2:19:"},
      {"NulBetweenValues", head + std::string("{\"v\": 1\0}}", 11), "2:18:"},
      {"HugeUnterminatedString", head + "{\"v\": \"" + std::string(1 << 20, 'x'), "2:1048594:"},
      {"InvalidUtf8", head + "{\"v\": \"\xff\xfe\"}}", "2:18:"},
      {"LoneSurrogate", head + "{\"v\": \"\\ud800\"}}", "2:24:"},
      {"Empty", "", "1:1:"},
  };
}

}  // namespace engine::test
