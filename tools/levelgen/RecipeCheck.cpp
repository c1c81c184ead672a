#include "tools/levelgen/RecipeCheck.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/ContentTypes.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "gameplay/LevelRecipeTemplate.h"
#include "gameplay/LevelRecipeTypes.h"

namespace {
const std::vector<std::string> kCheckedTypes = {"LevelRecipe", "LevelVariantsData", "LevelData", "LevelBonusItemInfo"};

std::vector<std::pair<std::string, std::string>> Candidates(const std::filesystem::path& root) {
  std::vector<std::pair<std::string, std::string>> found;
  for (const char* folder : {"Levels", "Data Manager/Levels"}) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      std::ifstream in(it->path());
      const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
      const std::string type = document.is_object() ? document.value("type", "") : "";
      if (std::find(kCheckedTypes.begin(), kCheckedTypes.end(), type) == kCheckedTypes.end()) continue;
      found.emplace_back(std::filesystem::relative(it->path(), root).replace_extension("").generic_string(), type);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string Describe(engine::DataAsset& asset) {
  auto* recipe = dynamic_cast<LevelRecipeTemplate*>(&asset);
  if (!recipe || !recipe->Blueprint()) return "";
  const ToyLayout& layout = recipe->Blueprint()->layout;
  return fmt::format("{} parts, {} bubbles, {} crystals", layout.parts.size(), layout.BubbleCount(),
                     recipe->Blueprint()->recipe.crystals);
}
}  // namespace

std::vector<RecipeCheck::Result> RecipeCheck::Run(const std::filesystem::path& assetsRoot) {
  engine::Engine engine;
  engine.Assets().SetRoot(assetsRoot);
  RegisterContentTypes();
  RegisterLevelRecipeTypes();
  if (!engine::TypeRegistry::FindAsset("SoundData"))  // level sound sets are checked by the audio tools
    engine::TypeRegistry::RegisterAsset<engine::DataAsset>("SoundData");
  std::vector<Result> results;
  for (const auto& [path, type] : Candidates(assetsRoot)) {
    engine::LogCapture log;
    Result result{path, type, false, ""};
    engine::DataAsset* asset = engine.Assets().Load(path);
    result.ok = asset != nullptr;
    if (asset) {
      result.detail = Describe(*asset);
    } else {
      for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error) result.detail += (result.detail.empty() ? "" : " | ") + line.text;
    }
    results.push_back(std::move(result));
  }
  return results;
}
