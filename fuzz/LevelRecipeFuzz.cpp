// A level recipe: outline, cuts, bubble lattice and zones worked out as the game loads it, then the
// toy's meshes, colliders and ray trees made as its first level would make them.
#include "fuzz/LevelAssetFuzz.h"
#include "gameplay/LevelRecipeTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::unique_ptr<engine::DataAsset> asset = fuzz::ReadLevelAsset("Levels/Recipes/Fuzz/Recipe", data, size);
  if (const auto* recipe = dynamic_cast<const LevelRecipeTemplate*>(asset.get())) recipe->PrepareGeometry();
  return 0;
}
