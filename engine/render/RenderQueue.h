#pragma once
#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;
struct CameraView;

struct MeshIndexRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

struct MeshDrawItem {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  glm::mat4 model{1};
  int sortingOrder = 0;
  std::uint32_t sequence = 0;  // the order of adding, which sorting keeps among equals
  // What of the mesh is drawn, set by ChooseDetail: the index list (-1 the mesh's own, else one of its
  // coarser details) and the runs of it the camera can see; until then the whole own list.
  int detail = -1;
  bool whole = true;
  std::uint8_t rangeCount = 0;
  std::array<MeshIndexRange, 4> ranges{};

  // Triangles this item draws.
  size_t TriangleCount() const;
};

// The meshes of one frame: opaque ones first, then transparent ones, each in sorting order.
class RenderQueue {
 public:
  void Clear() { items_.clear(); }
  // Items without a mesh are skipped; a missing material draws with the placeholder look.
  void Add(MeshDrawItem item);
  // Every active, enabled MeshRenderer whose object has a mesh and is not being destroyed.
  void CollectScene(const std::vector<MeshRenderer*>& renderers);
  void Sort();
  // Picks each mesh's detail by its on-screen size (the drawable is height pixels tall) and leaves
  // out its sections that face away from the camera.
  void ChooseDetail(const CameraView& camera, int height);

  const std::vector<MeshDrawItem>& Items() const { return items_; }
  size_t Count() const { return items_.size(); }

 private:
  std::vector<MeshDrawItem> items_;
};

}  // namespace engine
