#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ObjectTemplate.h"
#include "gameplay/ToyBlueprint.h"

// A level template authored as a recipe ("type": "LevelRecipe"). Loading the asset checks the
// recipe's outline, parts, tray and zones; the rest of the layout (bubbles, neighbours) and the
// materials are worked out when the level is about to be built or its bubbles are counted, since a
// session plays few of a catalogue's recipes; its geometry is made when the first instance is built
// (or earlier through PrepareGeometry), and every instance is then built from it in code. A recipe
// that cannot make a level fails to load, or, for a fault only its bubbles show, is reported by
// name when first asked for and builds no level (the level manager then plays another).
class LevelRecipeTemplate : public engine::ObjectTemplate {
 public:
  static constexpr const char* kTypeName = "LevelRecipe";

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
  // The same from a recipe in code, the whole layout at once; false, with the reasons in error,
  // when it cannot make a level.
  bool Prepare(LevelRecipe recipe, engine::DataAsset* sounds, std::string& error);
  // As loading does: only the outline's checks now, the rest when first asked for.
  bool PrepareLater(LevelRecipe recipe, engine::DataAsset* sounds, std::string& error);

  // The layout and materials, worked out on the first call (main thread); the geometry only once
  // prepared. Null when the recipe turns out unable to make a level (logged once).
  const ToyBlueprint* Blueprint() const { return Plan(); }
  // Makes the meshes, colliders and ray trees now rather than when the first instance is built.
  void PrepareGeometry() const {
    if (ToyBlueprint* blueprint = Plan()) blueprint->MakeGeometry();
  }

 private:
  ToyBlueprint* Plan() const;
  void SetLevelBuilder(const std::string& recipeName);

  // Until planned: the recipe and its sounds. Planning happens inside const reads.
  mutable std::optional<LevelRecipe> pending_;
  mutable engine::DataAsset* sounds_ = nullptr;
  mutable std::shared_ptr<ToyBlueprint> blueprint_;
};
