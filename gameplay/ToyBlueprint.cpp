#include "gameplay/ToyBlueprint.h"

#include <algorithm>

#include "content/SkinLook.h"
#include "engine/render/MeshBuilder.h"
#include "gameplay/ToyMeshes.h"

namespace {
constexpr float kBoardMargin = 0.35f;
constexpr float kBoardDepth = 0.12f;
constexpr float kSocketScale = 1.22f;
constexpr float kZoneSeam = 0.04f;  // zone drawings stop short of each other, so the cut shows

const std::vector<engine::Color>& Palette() {
  static const std::vector<engine::Color> colors = {
      {1.0f, 0.45f, 0.6f}, {0.45f, 0.75f, 1.0f}, {1.0f, 0.85f, 0.35f}, {0.55f, 0.9f, 0.5f},
      {0.75f, 0.55f, 1.0f}, {1.0f, 0.6f, 0.3f}, {0.4f, 0.9f, 0.85f}, {1.0f, 0.5f, 0.45f}};
  return colors;
}

void MakeMaterials(ToyBlueprint& blueprint) {
  const std::vector<engine::Color>& colors = blueprint.recipe.colors.empty() ? Palette() : blueprint.recipe.colors;
  for (size_t i = 0; i < blueprint.layout.parts.size(); ++i) {
    // every part follows the pop-it skin, so a new skin shows on every toy at once
    blueprint.partMaterials.push_back(
        SkinLook::PopIt().MakeFollower("toy part " + std::to_string(i), colors[i % colors.size()], 0.6f));
  }
  blueprint.boardMaterial = engine::Material::Create("toy frame", nullptr, {0.72f, 0.66f, 0.84f});
  blueprint.zoneOff = engine::Material::Create("zone", nullptr, {0.46f, 0.4f, 0.6f});
  blueprint.zoneOn = engine::Material::Create("zone selected", nullptr, {0.45f, 0.85f, 0.5f});
}
}  // namespace

float ToyBlueprint::SocketHeight(const LevelRecipe& recipe) { return recipe.bubbleHeight * 1.05f; }

float ToyBlueprint::BubbleBaseZ(const LevelRecipe& recipe) { return -recipe.depth * 0.5f - SocketHeight(recipe); }

glm::vec3 ToyBlueprint::BubbleBoxCenter(const LevelRecipe& recipe) {
  return {0, 0, BubbleBaseZ(recipe) - recipe.bubbleHeight * 0.5f};
}

std::shared_ptr<ToyBlueprint> ToyBlueprint::Plan(LevelRecipe recipe, engine::DataAsset* sounds, std::string& error) {
  auto blueprint = std::make_shared<ToyBlueprint>();
  blueprint->layout = ToyLayout::Build(recipe);
  if (!blueprint->layout.IsValid()) {
    error = blueprint->layout.ErrorText(recipe.name);
    return nullptr;
  }
  blueprint->recipe = std::move(recipe);
  blueprint->sounds = sounds;
  MakeMaterials(*blueprint);
  return blueprint;
}

namespace {
// The blueprints that hold geometry now (main thread); the catalogue owns them.
std::vector<std::weak_ptr<ToyBlueprint>>& WithGeometry() {
  static std::vector<std::weak_ptr<ToyBlueprint>> blueprints;
  return blueprints;
}

template <class T>
bool OnlyHere(const std::vector<std::shared_ptr<T>>& held) {
  return std::all_of(held.begin(), held.end(), [](const auto& p) { return !p || p.use_count() == 1; });
}

// A part's collider is its mesh's own triangles, so the mesh holds it too.
bool CollidersOnlyHere(const std::vector<std::shared_ptr<const engine::MeshData>>& colliders,
                       const std::vector<std::shared_ptr<engine::Mesh>>& meshes) {
  for (size_t i = 0; i < colliders.size(); ++i) {
    const bool inMesh = i < meshes.size() && meshes[i] && meshes[i]->Triangles() == colliders[i];
    if (colliders[i] && colliders[i].use_count() > (inMesh ? 2 : 1)) return false;
  }
  return true;
}
}  // namespace

bool ToyBlueprint::ReleaseGeometryIfUnused() {
  if (!HasGeometry()) return false;
  if (!OnlyHere(partMeshes) || !CollidersOnlyHere(partColliders, partMeshes) || !OnlyHere(zoneSheets) || board.use_count() > 1 ||
      bubble.use_count() > 1)
    return false;
  partMeshes.clear();
  partColliders.clear();
  zoneSheets.clear();
  board.reset();
  bubble.reset();
  return true;
}

void ToyBlueprint::ReleaseUnusedGeometry() {
  std::erase_if(WithGeometry(), [](const std::weak_ptr<ToyBlueprint>& entry) {
    const std::shared_ptr<ToyBlueprint> blueprint = entry.lock();
    return !blueprint || blueprint->ReleaseGeometryIfUnused();
  });
}

void ToyBlueprint::MakeGeometry() {
  if (HasGeometry()) return;
  ReleaseUnusedGeometry();
  WithGeometry().push_back(weak_from_this());
  const LevelRecipe& r = recipe;
  const ToyMeshes::PieceShape shape{.depth = r.depth,
                                    .bevel = std::min(r.depth * 0.4f, 0.09f),
                                    .bubbleRadius = r.bubbleRadius,
                                    .socketRadius = r.bubbleRadius * kSocketScale,
                                    .socketHeight = SocketHeight(r)};
  for (const ToyLayout::Part& part : layout.parts) {
    const Polygon2D::InsetWays ways = Polygon2D::WaysIn(part.outline);  // the rim's and the zone's insets
    auto piece = ToyMeshes::Piece(part.outline, ways, part.bubbles, shape);
    // rays take the drawn mesh's own positions and full index list, every face and detail alike
    partColliders.push_back(piece->Triangles());
    partMeshes.push_back(std::move(piece));
    zoneSheets.push_back(ToyMeshes::Sheet(Polygon2D::Inset(part.outline, ways, kZoneSeam)));
  }
  glm::vec2 min, max;
  Polygon2D::Bounds(layout.outline, min, max);
  // The frame's rim is a few pixels round even on a tablet: four steps make it as round as eight.
  board = engine::MeshBuilder::RoundedSlab(max - min + glm::vec2(2 * kBoardMargin), kBoardDepth, 0.4f, 8, 4);
  // Raised in front, a bowl at the back; a pop mirrors the depth and swaps the two. Made last: the
  // bubble mesh marks the geometry as made.
  bubble = ToyMeshes::Bubble(r.bubbleRadius, r.bubbleHeight, BubbleBaseZ(r));
}
