#include "gameplay/LevelRecipeTypes.h"

#include "content/LevelData.h"
#include "engine/core/TypeRegistry.h"
#include "gameplay/LevelRecipeTemplate.h"

void RegisterLevelRecipeTypes() {
  engine::TypeRegistry::RegisterAsset<LevelRecipeTemplate>(LevelRecipeTemplate::kTypeName);
  // the hall of fame sums the bubbles of the levels ahead without building them
  LevelData::SetBubbleCounter([](const engine::ObjectTemplate& level) {
    const auto* recipe = dynamic_cast<const LevelRecipeTemplate*>(&level);
    const ToyBlueprint* blueprint = recipe ? recipe->Blueprint() : nullptr;
    int bubbles = 0;
    if (blueprint)
      for (const ToyLayout::Part& part : blueprint->layout.parts) bubbles += static_cast<int>(part.bubbles.size());
    return bubbles;
  });
}
