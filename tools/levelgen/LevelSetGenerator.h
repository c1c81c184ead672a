#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "gameplay/LevelRecipe.h"

// Writes the shipped level content from the outline library: recipes of easy, base and bonus toys,
// the variant pools, both catalogues and the bonus level assets. The same input always gives the
// same files.
class LevelSetGenerator {
 public:
  struct Toy {
    std::string shape;
    std::string title;
  };
  struct File {
    std::string path;  // resource path under the assets root, without ".json"
    nlohmann::json document;
  };

  static const std::vector<Toy>& Toys();
  static const std::vector<std::string>& BonusShapes();
  // The card picture of a bonus level, drawn by `levelgen icons`; a path under the assets root.
  static std::string BonusIconPath(const std::string& bonusName) { return "HallFame/Simples/" + bonusName + ".png"; }
  // The part count of a catalogue's level (counted from 1).
  static int TargetParts(bool easy, int level);
  std::vector<File> Generate();
  static void Write(const std::vector<File>& files, const std::filesystem::path& assetsRoot);

  std::vector<std::string> skipped;  // candidate recipes left out, with the reason

 private:
  struct Variant {
    std::string path;
    int parts;
  };
  std::vector<Variant> MakeTier(const Toy& toy, bool easy, std::vector<File>& files);
  static std::pair<const Toy*, const Variant*> PickLevel(const std::vector<std::pair<const Toy*, std::vector<Variant>>>& toys,
                                                         int i, int parts, const Toy* previous,
                                                         std::map<const Toy*, int>& uses);
  static nlohmann::json RecipeJson(const LevelRecipe& recipe);
};
