/*
 * Walks the level folders, loads what it finds through a throwaway engine and turns each outcome
 * into a Result. The root and the asset types have to be in place before the first load, so Run
 * sets them up ahead of its loop. A good recipe is described from its loaded blueprint, a failed
 * load from the error lines logged while it ran. A file without the .json extension gets its
 * result without being loaded.
 */
#include "tools/levelgen/RecipeCheck.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/ContentTypes.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "gameplay/LevelRecipeTemplate.h"
#include "gameplay/LevelRecipeTypes.h"

namespace {
// Every file under these folders is a level asset: a recipe, pool, catalogue or bonus level.
const char* const kLevelFolders[] = {"Levels", "Data Manager/Levels"};

// Paths come back relative to the root. Because of the error code, a missing folder adds no files
// instead of throwing.
std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> found;
  for (const char* folder : kLevelFolders) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
      if (!it->is_directory()) found.push_back(std::filesystem::relative(it->path(), root));
  }
  // Directory order depends on the file system; sorting makes the listing the same on each
  // machine.
  std::sort(found.begin(), found.end());
  return found;
}

// The declared type, for the listing; a file that declares none is reported by its load.
std::string DeclaredType(const std::filesystem::path& file) {
  const engine::JsonReader::Result read = engine::JsonReader::ReadFile(file);
  if (!read.ok || !read.value.is_object()) return "";
  const auto type = read.value.find("type");
  return type != read.value.end() && type->is_string() ? type->get<std::string>() : "";
}

std::string Describe(engine::DataAsset& asset) {
  // Pools, catalogues and other assets that are no recipe fail the cast and get an empty detail.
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
  // Registered only when the name is still free, so a real SoundData type is left in place.
  if (!engine::TypeRegistry::FindAsset("SoundData"))  // level sound sets are checked by the audio tools
    engine::TypeRegistry::RegisterAsset<engine::DataAsset>("SoundData");
  std::vector<Result> results;
  for (const std::filesystem::path& relative : LevelFiles(assetsRoot)) {
    // "Levels/Recipes/Base/AppleQuarters.json" becomes "Levels/Recipes/Base/AppleQuarters", with
    // forward slashes on Windows too.
    const std::string path = std::filesystem::path(relative).replace_extension("").generic_string();
    Result result{path, "", false, ""};
    if (relative.extension() != ".json" || !std::filesystem::is_regular_file(assetsRoot / relative)) {
      result.path = relative.generic_string();
      result.detail = "is not a .json asset file";
      results.push_back(std::move(result));
      continue;
    }
    result.type = DeclaredType(assetsRoot / relative);
    // A new capture for each file, made before the load, keeps one file's errors out of another's
    // detail.
    engine::LogCapture log;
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
