#pragma once
#include <string>

namespace engine {

// The per-user data folder the platform gives the game (SDL's preference path), without the
// trailing separator; the system temp folder when the platform has none.
class PreferencePath {
 public:
  static constexpr const char* kOrganization = "Vantorel";
  static constexpr const char* kApplication = "PopPuzzle";
  static std::string Default();
};

}  // namespace engine
