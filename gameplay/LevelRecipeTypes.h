#pragma once

// Registers the "LevelRecipe" asset type, so a recipe file loads as a level template.
void RegisterLevelRecipeTypes();
