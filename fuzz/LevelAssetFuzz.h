#pragma once
#include "content/ContentTypes.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "fuzz/FuzzSupport.h"
#include "gameplay/LevelRecipeTypes.h"

namespace fuzz {

// Reads the input as the level asset at `path`, the way the game loads one, among the shipped
// assets (what it refers to is loaded once and kept, so each input costs only its own reading).
inline std::unique_ptr<engine::DataAsset> ReadLevelAsset(const std::string& path, const std::uint8_t* data,
                                                         std::size_t size) {
  static engine::Engine* const engine = [] {
    QuietLog();
    auto* made = new engine::Engine();
    made->Assets().SetRoot(AssetsRoot());
    RegisterContentTypes();
    RegisterLevelRecipeTypes();
    if (!engine::TypeRegistry::FindAsset("SoundData")) engine::TypeRegistry::RegisterAsset<engine::DataAsset>("SoundData");
    return made;
  }();
  return engine->Assets().ReadText(path, Text(data, size));
}

}  // namespace fuzz
