#include "gameplay/LevelRecipeTypes.h"

#include "engine/core/TypeRegistry.h"
#include "gameplay/LevelRecipeTemplate.h"

void RegisterLevelRecipeTypes() {
  engine::TypeRegistry::RegisterAsset<LevelRecipeTemplate>(LevelRecipeTemplate::kTypeName);
}
