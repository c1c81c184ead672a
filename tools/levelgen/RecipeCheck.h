#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Loads every file under the level folders of an assets root (recipes, pools, catalogues, bonus
// levels) the way the game does, and says which ones are broken and why: a file that cannot be read,
// is not JSON or does not load as an asset is counted broken, never left out.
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
