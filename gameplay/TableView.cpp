/*
 * Puts a large textured square behind the level when the component awakes. It uses the skin data's
 * own material object rather than a copy, and a plain one when there is none.
 */
#include "gameplay/TableView.h"

#include "content/DataManager.h"
#include "content/TableSkinData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {
std::shared_ptr<engine::Mesh> Sheet() {
  auto mesh = std::make_shared<engine::Mesh>("table");
  const float half = TableView::kSize * 0.5f;
  // 48 / 6 = 8 repeats, so texture coordinates run from 0 to 8 and the texture has to wrap.
  const float repeats = TableView::kSize / TableView::kTile;
  // Corners go round the square from the lower left, with normals facing the camera's side at -z.
  for (auto [x, y] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
    mesh->AddVertex({x * half, y * half, 0}, {0, 0, -1}, {(x + 1) * 0.5f * repeats, (y + 1) * 0.5f * repeats});
  mesh->AddTriangle(0, 1, 2);
  mesh->AddTriangle(0, 2, 3);
  return mesh;
}
}  // namespace

void TableView::Awake() {
  GetTransform().SetPosition({0, 0, kDepth});
  std::shared_ptr<engine::Material> material;
  if (const Game::DataManager* data = Game::DataManager::Instance())
    if (const TableSkinData* tables = data->TableSkinData()) material = tables->Material();
  // Covers a missing data manager, missing skin data and a skin without a material alike.
  if (!material) material = engine::Material::Create("table", nullptr, {0.93f, 0.9f, 0.97f});
  GetGameObject().AddComponent<engine::MeshFilter>()->SetSharedMesh(Sheet());
  GetGameObject().AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}
