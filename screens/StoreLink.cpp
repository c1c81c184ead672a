/*
 * Open passes the platform's identifier through For, which builds a link only if IsValidIdentifier
 * accepts it; a refused one goes to the log through Printable.
 */
#include "screens/StoreLink.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

// Plain ranges keep the test independent of the locale, and characters such as '&' or '/' cannot
// alter the link.
bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

// The identifier as the log may show it: printable ASCII only, and not too long.
std::string Printable(const std::string& text) {
  std::string out;
  // A line break becomes '?', so the identifier cannot split the log entry.
  for (char c : text.substr(0, 80)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return out;
}

}  // namespace

bool StoreLink::IsValidIdentifier(const std::string& identifier) {
  // all_of is true for an empty string, hence the separate test.
  return !identifier.empty() && std::all_of(identifier.begin(), identifier.end(), IsIdentifierChar);
}

std::optional<std::string> StoreLink::For(const std::string& identifier) {
  if (!IsValidIdentifier(identifier)) return std::nullopt;
  return std::string(CONST_PREFIX) + identifier;
}

bool StoreLink::Open() {
  const std::string identifier = engine::Application::Identifier();
  const std::optional<std::string> link = For(identifier);
  if (!link) {
    engine::Log::Warning("Store page not opened: the application identifier '" + Printable(identifier) +
                         "' may hold only letters, digits, dots and underscores");
    return false;
  }
  engine::Application::OpenURL(*link);
  return true;
}
