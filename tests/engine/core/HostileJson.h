#pragma once
#include <ostream>
#include <string>
#include <string_view>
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
  // the shape starts at line 2, column 11, one level deep; appended rather than added with +, which
  // GCC 12 at -O2 mistakes for an overlapping copy (its bug 105651)
  const auto inFields = [](std::string_view shape) {
    std::string text = "{\"type\": \"X\",\n\"fields\": ";
    text.append(shape);
    return text;
  };
  return {
      {"BeyondDouble", inFields("{\"v\": 1e309}}"), "2:21:"},
      {"BeyondDoubleNegative", inFields("{\"v\": -1e309}}"), "2:22:"},
      {"FourHundredDigits", inFields(std::string("{\"v\": ").append(400, '9').append("}}")), "2:416:"},
      {"DeepArrays", inFields(Repeated("[", 100000)), "2:266:"},
      {"DeepObjects", inFields(Repeated("{\"a\":", 100000)), "2:1286:"},
      {"DeepArraysClosed", inFields(Repeated("[", 100000).append(Repeated("]", 100000)).append("}")), "2:266:"},
      {"Truncated", inFields("{\"v\": [1, 2"), "2:22:"},
      {"NulInAString", inFields(std::string_view("{\"v\": \"a\0b\"}}", 14)), "2:19:"},
      {"NulBetweenValues", inFields(std::string_view("{\"v\": 1\0}}", 11)), "2:18:"},
      {"HugeUnterminatedString", inFields(std::string("{\"v\": \"").append(1 << 20, 'x')), "2:1048594:"},
      {"InvalidUtf8", inFields("{\"v\": \"\xff\xfe\"}}"), "2:18:"},
      {"LoneSurrogate", inFields("{\"v\": \"\\ud800\"}}"), "2:24:"},
      {"Empty", "", "1:1:"},
  };
}

}  // namespace engine::test
