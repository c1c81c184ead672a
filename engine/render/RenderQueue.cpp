#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

const std::shared_ptr<Material>& MissingMaterial() {
  static const std::shared_ptr<Material> missing = Material::Create("missing", Texture::Placeholder());
  return missing;
}

}  // namespace

void RenderQueue::Add(MeshDrawItem item) {
  if (!item.mesh || item.mesh->VertexCount() == 0) return;
  if (!item.material) item.material = MissingMaterial();
  items_.push_back(std::move(item));
}

void RenderQueue::CollectScene(const std::vector<MeshRenderer*>& renderers) {
  for (MeshRenderer* renderer : renderers) {
    if (renderer->IsPendingDestroy() || renderer->GetGameObject().IsPendingDestroy()) continue;
    const MeshFilter* filter = renderer->GetGameObject().GetComponent<MeshFilter>();
    if (!filter) continue;
    Add({filter->SharedMesh(), renderer->SharedMaterial(), renderer->GetTransform().LocalToWorldMatrix(),
         renderer->SortingOrder()});
  }
}

void RenderQueue::Sort() {
  std::stable_sort(items_.begin(), items_.end(), [](const MeshDrawItem& a, const MeshDrawItem& b) {
    if (a.material->Transparent() != b.material->Transparent()) return !a.material->Transparent();
    return a.sortingOrder < b.sortingOrder;
  });
}

}  // namespace engine
