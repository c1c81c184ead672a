#include "engine/core/JsonReader.h"

#include <algorithm>
#include <vector>

#include "engine/core/FileSource.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Builds the tree as nlohmann's own DOM parser does, but stops at the depth limit and keeps the byte
// position of any error the parser reports (its out_of_range for 1e309 carries none of its own).
class TreeBuilder {
 public:
  TreeBuilder(Json& root, int maxDepth) : root_(root), maxDepth_(static_cast<size_t>(maxDepth)) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
  bool string(Json::string_t& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t& value) { return Add(std::move(value)); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool key(Json::string_t& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const Json::exception& error) {
    errorPosition_ = position;
    errorText_ = error.what();
    return false;
  }

  bool TooDeep() const { return tooDeep_; }
  std::size_t ErrorPosition() const { return errorPosition_; }
  const std::string& ErrorText() const { return errorText_; }

 private:
  Json* Place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    Json& slot = parent[key_];
    slot = std::move(value);
    return &slot;
  }
  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json container) {
    if (open_.size() >= maxDepth_) {
      tooDeep_ = true;
      return false;
    }
    open_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  size_t maxDepth_;
  std::vector<Json*> open_;
  Json::string_t key_;
  bool tooDeep_ = false;
  std::size_t errorPosition_ = 0;
  std::string errorText_;
};

// The offset of the bracket that opens one level more than maxDepth. The parser has accepted every
// byte before it, so strings can be told apart by their quotes and escapes alone.
size_t TooDeepAt(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

// nlohmann's text after its own "[json.exception...] parse error at line L, column C: " prefix.
std::string Detail(const std::string& what) {
  std::string_view rest = what;
  if (rest.starts_with("[json.exception.")) {
    const size_t end = rest.find("] ");
    if (end != std::string_view::npos) rest.remove_prefix(end + 2);
  }
  const size_t column = rest.find("column ");
  const size_t colon = column == std::string_view::npos ? std::string_view::npos : rest.find(": ", column);
  if (colon != std::string_view::npos) rest.remove_prefix(colon + 2);
  return std::string(rest);
}

std::string Located(std::string_view text, size_t at, const std::string& source, const std::string& what) {
  at = std::min(at, text.size());
  const std::string_view before = text.substr(0, at);
  const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  const size_t lineStart = before.rfind('\n');
  const size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": not valid JSON: " +
         JsonReader::Cut(what);
}

// The length of the well-formed UTF-8 sequence at text[i], 0 when the bytes there are not one.
size_t Utf8Length(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;  // neither overlong nor a surrogate
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;  // neither overlong nor beyond U+10FFFF
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  return length;
}

}  // namespace

JsonReader::Result JsonReader::Parse(std::string_view text, const std::string& source, int maxDepth) {
  Result result;
  TreeBuilder builder(result.value, maxDepth);
  if (Json::sax_parse(text.begin(), text.end(), &builder)) {
    result.ok = true;
    return result;
  }
  result.value = nullptr;
  if (builder.TooDeep()) {
    result.error = Located(text, TooDeepAt(text, maxDepth), source,
                           "nested deeper than " + std::to_string(maxDepth) + " levels");
  } else {
    // the position counts bytes read, so the byte that broke the parse is the one before it
    const size_t position = builder.ErrorPosition();
    result.error = Located(text, position > 0 ? position - 1 : 0, source, Detail(builder.ErrorText()));
  }
  return result;
}

JsonReader::Result JsonReader::ReadFile(const std::filesystem::path& file, int maxDepth) {
  const FileSource::Contents contents = FileSource::Read(file);
  if (!contents.Ok()) {
    Result result;
    result.error = contents.status == FileSource::Status::NotFound ? file.string() + ": cannot be read" : contents.error;
    return result;
  }
  return Parse(contents.bytes, file.string(), maxDepth);
}

std::string JsonReader::Cut(std::string_view text) {
  std::string out;
  out.reserve(std::min(text.size(), kEchoLimit + 3));
  for (size_t i = 0; i < text.size();) {
    if (out.size() >= kEchoLimit) return out + "...";
    const size_t length = Utf8Length(text, i);
    if (length == 0) {
      out += '?';  // a log line stays valid UTF-8 whatever the input held
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string JsonReader::Echo(const nlohmann::json& value) {
  return Cut(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine
