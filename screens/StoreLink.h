#pragma once
#include <optional>
#include <string>

// The game's page in the store: a fixed prefix and the application identifier. Only an identifier
// of letters, digits, dots and underscores is put in a link; anything else never reaches the opener.
class StoreLink {
 public:
  static constexpr const char* CONST_PREFIX = "market://details?id=";

  static bool IsValidIdentifier(const std::string& identifier);
  // The link for the identifier, or nothing when the identifier is refused.
  static std::optional<std::string> For(const std::string& identifier);
  // Opens the link of this application's identifier through the platform; a refused identifier is
  // logged as a warning and nothing is opened. Answers whether a link was opened.
  static bool Open();
};
