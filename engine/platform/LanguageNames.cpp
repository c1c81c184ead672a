/*
 * Reduces a locale code to its lower-case language part and looks that up in a fixed table.
 */
#include "engine/platform/LanguageNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// The size must equal the number of entries: a larger one would pad the table with empty keys, and
// an empty locale would then match one and give an empty name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 44> kNames{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},  {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},
    {"fo", "Faroese"},   {"fr", "French"},    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"}, {"it", "Italian"},    {"ja", "Japanese"},
    {"ko", "Korean"},    {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"no", "Norwegian"}, {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"}, {"sr", "SerboCroatian"}, {"sv", "Swedish"}, {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};

}  // namespace

std::string LanguageNames::FromLocale(std::string_view locale) {
  // "pt_BR.UTF-8" is cut at index 2 and leaves "pt"; without a separator the result is npos, and
  // substr keeps the whole text.
  const size_t end = locale.find_first_of("_-.@");
  std::string code(locale.substr(0, end));
  // The unsigned char parameter matters because std::tolower is undefined for negative values
  // other than EOF.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& [key, name] : kNames)
    if (key == code) return std::string(name);
  return "Unknown";
}

}  // namespace engine
