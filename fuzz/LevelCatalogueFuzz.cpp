// A level catalogue, pool or bonus level, which name the shipped recipes.
#include "fuzz/LevelAssetFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadLevelAsset("Data Manager/Levels/Fuzz", data, size);
  return 0;
}
