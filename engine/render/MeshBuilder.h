#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// Procedural shapes, centred on the origin. The front of a flat shape faces the camera (−z).
class MeshBuilder {
 public:
  static std::shared_ptr<Mesh> Box(const glm::vec3& size);
  static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
  // A slab whose outline is a rounded rectangle (corner radius in the xy plane) and whose rim is
  // fully round: a silicone toy body. Texture coordinates are planar over the outline.
  static std::shared_ptr<Mesh> RoundedSlab(const glm::vec2& size, float depth, float cornerRadius, int cornerSegments = 8,
                                           int rimSegments = 8);
  // A half-ellipsoid bubble standing on the xy plane and rising toward −z by height.
  static std::shared_ptr<Mesh> Dome(float radius, float height, int segments = 24, int rings = 8);
  // Adds the triangles of a mesh moved by transform (normals follow).
  static void Append(Mesh& into, const Mesh& from, const glm::mat4& transform);
};

}  // namespace engine
