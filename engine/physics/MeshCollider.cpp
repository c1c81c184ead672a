/*
 * Gives ray casts a triangle mesh to hit, taken from authored fields or set by code. Both routes
 * end in SetSharedMesh, which checks the mesh, measures its box and drops what was cached for the
 * previous one. LocalRaycast then works on that mesh, and its const calls change the mutable tree
 * and ray count.
 */
#include "engine/physics/MeshCollider.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"

namespace engine {
namespace {

MeshData ReadMesh(const FieldReader& fields) {
  std::vector<float> coordinates;
  std::vector<int> indices;
  fields.Required("vertices", coordinates);
  fields.Required("indices", indices);
  if (coordinates.size() % 3 != 0) fields.Fail("vertices", "must hold three numbers per vertex");
  MeshData mesh;
  for (size_t i = 0; i + 2 < coordinates.size(); i += 3)
    mesh.vertices.emplace_back(coordinates[i], coordinates[i + 1], coordinates[i + 2]);
  for (int index : indices) {
    // Checked before the cast, since -1 would turn into the huge unsigned index 4294967295.
    if (index < 0) fields.Fail("indices", "must not be negative");
    mesh.indices.push_back(static_cast<std::uint32_t>(index));
  }
  if (std::string fault = mesh.Validate(); !fault.empty()) fields.Fail("indices", fault);
  return mesh;
}

}  // namespace

bool MeshCollider::SetSharedMesh(std::shared_ptr<const MeshData> mesh) {
  if (mesh) {
    if (std::string fault = mesh->Validate(); !fault.empty()) {
      Log::Error("MeshCollider on '" + GetGameObject().Name() + "': " + fault);
      mesh.reset();
    }
  }
  const bool taken = mesh != nullptr;
  mesh_ = std::move(mesh);
  // The tree and the ray count belong to the old mesh; keeping the tree would let rays hit
  // triangles that are gone.
  bvh_.reset();
  raysWithoutTree_ = 0;
  bounds_ = Bounds();
  // Walks the indices, not the vertices, so a vertex no triangle uses does not enlarge the box.
  if (mesh_)
    for (std::uint32_t index : mesh_->indices) bounds_.Encapsulate(mesh_->vertices[index]);
  // Comes after the new box is in place, and also runs when the mesh was refused, because the box
  // is then empty.
  ShapeChanged();
  return taken;
}

const FieldTable<MeshCollider>& MeshCollider::Fields() {
  using T = MeshCollider;
  static const auto table = FieldTable<T>()
                                .Custom("mesh", "mesh",
                                        [](T& collider, const FieldReader& fields, ObjectReadContext&) {
                                          if (fields.Has("mesh"))
                                            collider.SetSharedMesh(
                                                std::make_shared<const MeshData>(ReadMesh(fields.Child("mesh"))));
                                        });
  return table;
}

void MeshCollider::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
}

bool MeshCollider::LocalRaycast(const glm::vec3& origin, const glm::vec3& direction, float maxT, float& t,
                                glm::vec3& normal) const {
  if (!mesh_) return false;
  glm::vec3 face(0);
  if (!bvh_ && raysWithoutTree_ < kRaysBeforeTree) {
    // Counted before the test, so misses count too: four rays raise it from 0 to 4, and the fifth
    // fetches the tree.
    ++raysWithoutTree_;
    if (!TriangleBvh::IntersectEach(*mesh_, origin, direction, maxT, t, face)) return false;
  } else {
    if (!bvh_) bvh_ = TriangleBvh::Shared(mesh_);
    if (!bvh_->Intersect(origin, direction, maxT, t, face)) return false;
  }
  // A face normal (0, 1, 0) met by a ray going (0, 1, 0) has dot product 1 and is flipped to (0,
  // -1, 0).
  normal = glm::dot(face, direction) > 0 ? -face : face;
  return true;
}

}  // namespace engine
