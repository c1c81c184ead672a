#include "gameplay/LevelRecipeTemplate.h"

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "gameplay/LevelTemplateBuilder.h"

void LevelRecipeTemplate::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  LevelRecipe recipe = LevelRecipe::Read(fields);
  engine::DataAsset* sounds = context.Asset<engine::DataAsset>(fields, "sounds");
  std::string error;
  if (!Prepare(std::move(recipe), sounds, error)) fields.Fail("", error);
}

bool LevelRecipeTemplate::Prepare(LevelRecipe recipe, engine::DataAsset* sounds, std::string& error) {
  const std::string rootName = "Level " + recipe.name;
  std::shared_ptr<ToyBlueprint> blueprint = ToyBlueprint::Plan(std::move(recipe), sounds, error);
  if (!blueprint) return false;
  blueprint_ = blueprint;
  SetBuilder(rootName, [blueprint](engine::GameObject& root) {
    blueprint->MakeGeometry();
    LevelTemplateBuilder::Build(root, *blueprint);
  });
  return true;
}
