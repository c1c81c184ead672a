#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Loads every level recipe, pool, catalogue and bonus level under an assets root the way the game
// does, and says which ones are broken and why.
class RecipeCheck {
 public:
  struct Result {
    std::string path;
    std::string type;
    bool ok = false;
    std::string detail;  // the parts and bubbles of a good recipe, or every reason it is broken
  };

  static std::vector<Result> Run(const std::filesystem::path& assetsRoot);
};
