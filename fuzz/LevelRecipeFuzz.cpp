// A level recipe: outline, cuts, bubble lattice and zones, generated into a toy as the game does.
#include "fuzz/LevelAssetFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadLevelAsset("Levels/Recipes/Fuzz/Recipe", data, size);
  return 0;
}
