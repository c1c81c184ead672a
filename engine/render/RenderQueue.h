#pragma once
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;

struct MeshDrawItem {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  glm::mat4 model{1};
  int sortingOrder = 0;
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

  const std::vector<MeshDrawItem>& Items() const { return items_; }
  size_t Count() const { return items_.size(); }

 private:
  std::vector<MeshDrawItem> items_;
};

}  // namespace engine
