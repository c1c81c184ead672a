#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"

namespace engine {
namespace {

const std::shared_ptr<Material>& MissingMaterial() {
  static const std::shared_ptr<Material> missing = Material::Create("missing", Texture::Placeholder());
  return missing;
}

// How many pixels a length at the object's origin covers, by the larger of its axes' scales.
float PixelsOf(float length, const glm::mat4& model, const glm::mat4& viewProjection, const glm::mat4& projection,
               int height) {
  const float w = (viewProjection * model[3]).w;
  if (w <= 1e-4f) return 0;  // at or behind the camera: nothing of it shows
  const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                glm::length(glm::vec3(model[2]))});
  return length * scale * projection[1][1] * static_cast<float>(height) * 0.5f / w;
}

// True when the camera may see a section: it stands on the outer side of the section's face.
bool Faces(const MeshSection& section, const glm::mat4& model, const CameraView& camera, bool orthographic) {
  if (section.faceNormal == glm::vec3(0)) return true;
  // The normal moved as a direction keeps the outer side for moves, turns and scales (a mirror
  // flips it, which is what a pushed-through bubble needs); flat on that axis, both sides show.
  const glm::vec3 normal = glm::mat3(model) * section.faceNormal;
  if (glm::dot(normal, normal) < 1e-12f) return true;
  if (orthographic) {
    const glm::vec3 forward(camera.view[0][2], camera.view[1][2], camera.view[2][2]);
    return glm::dot(normal, forward) <= 0;
  }
  const glm::vec3 point(model * glm::vec4(section.facePoint, 1));
  return glm::dot(normal, camera.position - point) >= 0;
}

// The visible sections as runs, neighbours joined; false when they need more runs than an item holds.
bool VisibleRuns(MeshDrawItem& item, const std::vector<MeshSection>& sections, const CameraView& camera,
                 bool orthographic) {
  item.rangeCount = 0;
  for (const MeshSection& section : sections) {
    if (section.indexCount == 0 || !Faces(section, item.model, camera, orthographic)) continue;
    if (item.rangeCount > 0) {
      MeshIndexRange& last = item.ranges[item.rangeCount - 1];
      if (last.first + last.count == section.firstIndex) {
        last.count += section.indexCount;
        continue;
      }
    }
    if (item.rangeCount == item.ranges.size()) return false;
    item.ranges[item.rangeCount++] = {section.firstIndex, section.indexCount};
  }
  return true;
}

}  // namespace

size_t MeshDrawItem::TriangleCount() const {
  if (whole) {
    const auto& coarser = mesh->CoarserDetails();
    return detail < 0 ? mesh->TriangleCount() : coarser[static_cast<size_t>(detail)].indices.size() / 3;
  }
  size_t indices = 0;
  for (std::uint8_t i = 0; i < rangeCount; ++i) indices += ranges[i].count;
  return indices / 3;
}

void RenderQueue::ChooseDetail(const CameraView& camera, int height) {
  const glm::mat4 viewProjection = camera.projection * camera.view;
  const bool orthographic = camera.projection[3][3] == 1.0f;
  for (MeshDrawItem& item : items_) {
    const Mesh& mesh = *item.mesh;
    const auto& coarser = mesh.CoarserDetails();
    item.detail = -1;
    if (!coarser.empty()) {
      const float pixels = PixelsOf(mesh.DetailSize(), item.model, viewProjection, camera.projection, height);
      for (size_t d = 0; d < coarser.size() && item.detail < 0; ++d)
        if (pixels < coarser[d].belowPixels) item.detail = static_cast<int>(d);
    }
    const auto& sections = item.detail < 0 ? mesh.Sections() : coarser[static_cast<size_t>(item.detail)].sections;
    item.whole = sections.empty() || !VisibleRuns(item, sections, camera, orthographic);
  }
}

void RenderQueue::Add(MeshDrawItem item) {
  if (!item.mesh || item.mesh->VertexCount() == 0) return;
  if (!item.material) item.material = MissingMaterial();
  item.sequence = static_cast<std::uint32_t>(items_.size());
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
  // Stable by the order of adding, without the buffer std::stable_sort would take every frame.
  std::sort(items_.begin(), items_.end(), [](const MeshDrawItem& a, const MeshDrawItem& b) {
    if (a.material->Transparent() != b.material->Transparent()) return !a.material->Transparent();
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.sequence < b.sequence;
  });
}

}  // namespace engine
