#pragma once
#include <string>
#include <string_view>

namespace engine {

// English names of languages as the game expects them ("English", "Russian"), from locale codes.
class LanguageNames {
 public:
  // "en", "en_US", "pt-BR" → "English", "English", "Portuguese"; an unknown code gives "Unknown".
  static std::string FromLocale(std::string_view locale);
};

}  // namespace engine
