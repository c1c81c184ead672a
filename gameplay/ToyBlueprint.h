#pragma once
#include <memory>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/MeshData.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "gameplay/LevelRecipe.h"
#include "gameplay/ToyLayout.h"

// Everything a level template is built from, shared by every instance: the worked-out layout and
// the materials, made when the recipe is loaded, and the meshes and colliders, made when the first
// level is about to be built from it (most recipes of a catalogue are never played in a session,
// and their geometry is most of the work and memory). A collider's ray tree comes once rays have
// reached its piece a few times (the first ones test each triangle) and goes with the level. Geometry that no living level uses any more is
// let go when another toy's geometry is made, so a long session holds the toys in play (and the one
// made ahead), not every toy it has played.
struct ToyBlueprint : std::enable_shared_from_this<ToyBlueprint> {
  LevelRecipe recipe;
  ToyLayout layout;
  std::vector<std::shared_ptr<engine::Mesh>> partMeshes;
  std::vector<std::shared_ptr<const engine::MeshData>> partColliders;  // the pieces' outlines and sockets, for rays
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
  // The meshes and colliders of a planned blueprint; nothing when they are made already. Lets go
  // of the geometry of every other blueprint that no level uses any more.
  void MakeGeometry();
  // Lets go of the geometry when nothing but this blueprint holds any of it (no level made from it
  // is alive); true when it did. It is made again for the next level built from it.
  bool ReleaseGeometryIfUnused();

 private:
  static void ReleaseUnusedGeometry();
};
