#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh its object shows; the MeshRenderer beside it draws it.
class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
