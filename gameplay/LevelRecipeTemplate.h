#pragma once
#include <memory>
#include <string>

#include "engine/core/ObjectTemplate.h"
#include "gameplay/ToyBlueprint.h"

// A level template authored as a recipe: loading the asset ("type": "LevelRecipe") validates the
// recipe and works out the toy's layout; its geometry is made when the first instance is built (or
// earlier through PrepareGeometry), and every instance is then built from it in code. A recipe that
// cannot make a level fails to load with its name and every reason.
class LevelRecipeTemplate : public engine::ObjectTemplate {
 public:
  static constexpr const char* kTypeName = "LevelRecipe";

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
  // The same from a recipe in code; false, with the reasons in error, when it cannot make a level.
  bool Prepare(LevelRecipe recipe, engine::DataAsset* sounds, std::string& error);

  // The layout and materials; the geometry only once prepared.
  const ToyBlueprint* Blueprint() const { return blueprint_.get(); }
  // Makes the meshes, colliders and ray trees now rather than when the first instance is built.
  void PrepareGeometry() const {
    if (blueprint_) blueprint_->MakeGeometry();
  }

 private:
  std::shared_ptr<ToyBlueprint> blueprint_;
};
