#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Plain triangle geometry in an object's local space, shared by colliders and renderers.
// Three indices per triangle; normals and uvs are optional and, when present, one per vertex.
struct MeshData {
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;

  size_t TriangleCount() const { return indices.size() / 3; }
  // Empty when the mesh is well formed; otherwise the first fault found, e.g.
  // "indices[7] is 12, past the last of 8 vertices".
  std::string Validate() const;
};

}  // namespace engine
