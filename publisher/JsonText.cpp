/*
 * Parses JSON without letting a parse error escape: the exception becomes an error text with line
 * and column, and ok stays false. ReadFile loads the whole file and passes it to Parse with its
 * path as the source.
 */
#include "publisher/JsonText.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace {

// nlohmann's text after its own "... column N: " prefix.
std::string Detail(const std::string& what) {
  const size_t column = what.find("column ");
  const size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

JsonText JsonText::Parse(std::string_view text, const std::string& source) {
  JsonText result;
  try {
    result.value = nlohmann::json::parse(text.begin(), text.end());
    result.ok = true;
  } catch (const nlohmann::json::parse_error& error) {
    // error.byte counts from 1 and points at the character that broke the parse
    const size_t at = std::min<size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
    const std::string_view before = text.substr(0, at);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n');
    const size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    result.error = fmt::format("{}:{}:{}: not valid JSON: {}", source, line, column, Detail(error.what()));
  }
  return result;
}

JsonText JsonText::ReadFile(const std::filesystem::path& file) {
  // Binary mode keeps line ends as stored.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    JsonText result;
    result.error = file.string() + ": cannot be read";
    return result;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}
