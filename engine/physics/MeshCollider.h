#pragma once
#include "engine/core/FieldTable.h"
#include <memory>

#include "engine/core/MeshData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleBvh.h"

namespace engine {

// A triangle mesh in the object's local space. Rays hit either face of a triangle, so the
// winding of the mesh does not matter. The mesh is shared and never changed through the collider.
class MeshCollider final : public Collider {
 public:
  const std::shared_ptr<const MeshData>& SharedMesh() const { return mesh_; }
  // A malformed mesh is refused with an error in the log naming the object and the fault; the
  // collider then has no mesh and hits nothing. Returns whether the mesh was taken.
  bool SetSharedMesh(std::shared_ptr<const MeshData> mesh);

  Bounds LocalBounds() const override { return bounds_; }
  // Rays that reach the mesh's box test each triangle until this many have: a level's piece is
  // mostly reached by a ray or two, and each such ray costs about a fifth of building the tree, so
  // a mesh rays keep reaching pays at most about twice what a tree from the start would. The
  // answers are the tree's.
  static constexpr int kRaysBeforeTree = 4;
  // The ray tree, once kRaysBeforeTree rays have reached the mesh's box: most colliders of a level
  // are never tested (the broad phase turns the rays away), so they never pay for a tree. Null before.
  const TriangleBvh* Tree() const { return bvh_.get(); }
  // Field "mesh": {"vertices": [x, y, z, ...], "indices": [i, j, k, ...]}.
  // The authored fields, declared once: "mesh" {vertices, triangles}.
  static const FieldTable<MeshCollider>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  bool LocalRaycast(const glm::vec3& origin, const glm::vec3& direction, float maxT, float& t,
                    glm::vec3& normal) const override;

 private:
  std::shared_ptr<const MeshData> mesh_;
  Bounds bounds_;  // of the triangles' corners, as the tree's root would have them
  mutable std::shared_ptr<const TriangleBvh> bvh_;  // shared by every collider of the same mesh
  mutable int raysWithoutTree_ = 0;
};

}  // namespace engine
