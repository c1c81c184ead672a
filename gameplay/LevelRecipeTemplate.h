#pragma once
#include <memory>
#include <string>

#include "engine/core/ObjectTemplate.h"
#include "gameplay/ToyBlueprint.h"

// A level template authored as a recipe: loading the asset ("type": "LevelRecipe") validates the
// recipe and works out the toy; every instance is then built from it in code. A recipe that
// cannot make a level fails to load with its name and every reason.
class LevelRecipeTemplate : public engine::ObjectTemplate {
 public:
  static constexpr const char* kTypeName = "LevelRecipe";

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
  // The same from a recipe in code; false, with the reasons in error, when it cannot make a level.
  bool Prepare(LevelRecipe recipe, engine::DataAsset* sounds, std::string& error);

  const ToyBlueprint* Blueprint() const { return blueprint_.get(); }

 private:
  std::shared_ptr<const ToyBlueprint> blueprint_;
};
