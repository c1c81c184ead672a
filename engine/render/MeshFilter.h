#pragma once
#include "engine/core/FieldTable.h"
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh its object shows; the MeshRenderer beside it draws it.
class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  // Field "mesh": a procedural shape, e.g. {"shape": "box", "size": [1, 1, 1]},
  // {"shape": "sphere", "radius": 0.5}, {"shape": "dome", "radius": 0.5, "height": 0.3},
  // {"shape": "roundedSlab", "size": [4, 3], "depth": 0.5, "cornerRadius": 0.8}.
  // The authored fields, declared once: "mesh", a shape to build.
  static const FieldTable<MeshFilter>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
