#pragma once
#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/MeshData.h"
#include "engine/physics/TriangleBvh.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "gameplay/LevelRecipe.h"
#include "gameplay/ToyLayout.h"

// Everything a level template is built from, shared by every instance: the worked-out layout and
// the materials, made when the recipe is loaded, and the meshes, colliders and ray trees, made when
// the first level is about to be built from it (most recipes of a catalogue are never played in a
// session, and their geometry is most of the work and memory).
struct ToyBlueprint {
  LevelRecipe recipe;
  ToyLayout layout;
  std::vector<std::shared_ptr<engine::Mesh>> partMeshes;
  std::vector<std::shared_ptr<const engine::MeshData>> partColliders;
  // their ray trees, held here so that every level made from the recipe finds them built
  std::vector<std::shared_ptr<const engine::TriangleBvh>> partTrees;
  std::vector<std::shared_ptr<engine::Mesh>> zoneSheets;
  std::vector<std::shared_ptr<engine::Material>> partMaterials;
  std::shared_ptr<engine::Mesh> bubble;
  std::shared_ptr<engine::Mesh> board;
  std::shared_ptr<engine::Material> boardMaterial;
  std::shared_ptr<engine::Material> zoneOn;
  std::shared_ptr<engine::Material> zoneOff;
  engine::DataAsset* sounds = nullptr;

  // A bubble stands in a raised socket on each face of its piece, deep enough to hold it popped.
  // Its object sits on the piece's middle plane, so mirroring its depth moves the dome to the back.
  static float SocketHeight(const LevelRecipe& recipe);
  static float BubbleBaseZ(const LevelRecipe& recipe);  // z of the front dome's base in the bubble
  static glm::vec3 BubbleBoxCenter(const LevelRecipe& recipe);

  // The layout and materials; null, with the reasons in error, when the recipe cannot make a level.
  static std::shared_ptr<ToyBlueprint> Plan(LevelRecipe recipe, engine::DataAsset* sounds, std::string& error);
  bool HasGeometry() const { return bubble != nullptr; }
  // The meshes, colliders and trees of a planned blueprint; nothing when they are made already.
  void MakeGeometry();
};
