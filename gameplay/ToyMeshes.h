#pragma once
#include <memory>

#include "engine/core/MeshData.h"
#include "engine/render/Mesh.h"
#include "gameplay/Polygon2D.h"

// Procedural geometry of the soft toy: slabs with a rounded rim, flat zone drawings, and the
// collider copy of a mesh.
class ToyMeshes {
 public:
  // A slab of the outline, depth thick and centred on z = 0, its rim rounded by bevel.
  static std::shared_ptr<engine::Mesh> Slab(const Polygon2D::Points& outline, float depth, float bevel);
  // The outline as a flat sheet at z = 0 facing the camera.
  static std::shared_ptr<engine::Mesh> Sheet(const Polygon2D::Points& outline);
  static std::shared_ptr<const engine::MeshData> ColliderData(const engine::Mesh& mesh);
  // The raised ring a bubble sits in, open in the middle so that a popped bubble shows as a bowl:
  // its top at z = 0, its wall running back to z = height.
  static std::shared_ptr<engine::Mesh> Socket(float innerRadius, float outerRadius, float height);
};
