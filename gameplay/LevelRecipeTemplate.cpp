/*
 * Holds a level either as a recipe waiting in pending_ or as a finished plan in blueprint_, and
 * registers a builder that makes objects from it on demand. Loading goes through PrepareLater;
 * Plan then does the remaining work once, at the first build or query, and gives up the recipe
 * whether or not it succeeds.
 */
#include "gameplay/LevelRecipeTemplate.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"
#include "gameplay/LevelTemplateBuilder.h"

void LevelRecipeTemplate::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  LevelRecipe recipe = LevelRecipe::Read(fields);
  engine::DataAsset* sounds = context.Asset<engine::DataAsset>(fields, "sounds");
  std::string error;
  if (!PrepareLater(std::move(recipe), sounds, error)) fields.Fail("", error);
}

bool LevelRecipeTemplate::Prepare(LevelRecipe recipe, engine::DataAsset* sounds, std::string& error) {
  const std::string name = recipe.name;
  std::shared_ptr<ToyBlueprint> blueprint = ToyBlueprint::Plan(std::move(recipe), sounds, error);
  if (!blueprint) return false;
  // Reached only after success, so a failed Prepare leaves the earlier plan, pending recipe and
  // builder in place.
  pending_.reset();
  blueprint_ = blueprint;
  SetLevelBuilder(name);
  return true;
}

bool LevelRecipeTemplate::PrepareLater(LevelRecipe recipe, engine::DataAsset* sounds, std::string& error) {
  const ToyLayout outline = ToyLayout::Outline(recipe);
  if (!outline.IsValid()) {
    error = outline.ErrorText(recipe.name);
    return false;
  }
  const std::string name = recipe.name;
  blueprint_.reset();
  pending_ = std::move(recipe);
  sounds_ = sounds;
  SetLevelBuilder(name);
  return true;
}

ToyBlueprint* LevelRecipeTemplate::Plan() const {
  if (pending_) {
    std::string error;
    blueprint_ = ToyBlueprint::Plan(std::move(*pending_), sounds_, error);
    // Cleared on failure too: later calls then return null at once, without planning or logging
    // again.
    pending_.reset();
    if (!blueprint_) engine::Log::Error(AssetPath().empty() ? error : "'" + AssetPath() + "' cannot make a level: " + error);
  }
  return blueprint_.get();
}

// The builder captures this rather than a blueprint, so it uses whichever plan the template holds
// at build time.
void LevelRecipeTemplate::SetLevelBuilder(const std::string& recipeName) {
  // The template lives in the asset database as long as any level is built from it.
  SetBuilder("Level " + recipeName, [this](engine::GameObject& root) {
    ToyBlueprint* blueprint = Plan();
    if (!blueprint) return;  // an empty root: no level controller, so the level manager plays another
    blueprint->MakeGeometry();
    LevelTemplateBuilder::Build(root, *blueprint);
  });
}
