#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MeshData.h"

namespace engine {

// Axis-aligned bounds of a mesh in its own space.
struct MeshBounds {
  glm::vec3 min{0};
  glm::vec3 max{0};
  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return max - min; }
};

// A run of a mesh's index list that stands on one face of a solid: it is drawn only while the camera
// is on the side of that face's plane the normal points to, since from the other side the solid
// hides it. A zero normal marks a run seen from every side.
struct MeshSection {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  glm::vec3 faceNormal{0};
  glm::vec3 facePoint{0};  // any point of the face's plane, in the mesh's space
};

// A coarser way to draw a mesh: its own triangles over the mesh's vertices, with their sections
// (none: the whole list from every side), used while the mesh's detail size covers fewer than
// belowPixels on screen.
struct MeshDetail {
  float belowPixels = 0;
  std::vector<std::uint32_t> indices;
  std::vector<MeshSection> sections;
};

// Triangles with per-vertex normals, texture coordinates and colours. The GPU side caches a copy
// under Id() and uploads again when Version() moves.
class Mesh {
 public:
  explicit Mesh(std::string name = "mesh");

  const std::string& Name() const { return name_; }
  std::uint64_t Id() const { return id_; }
  std::uint32_t Version() const { return version_; }

  const std::vector<glm::vec3>& Positions() const { return triangles_->vertices; }
  const std::vector<glm::vec3>& Normals() const { return normals_; }
  const std::vector<glm::vec2>& Uvs() const { return uvs_; }
  const std::vector<Color>& Colors() const { return colors_; }
  const std::vector<std::uint32_t>& Indices() const { return triangles_->indices; }
  size_t VertexCount() const { return Positions().size(); }
  size_t TriangleCount() const { return Indices().size() / 3; }
  // The positions and the full index list as they are stored, for a collider to share instead of
  // copying them. A mesh changed while one is shared copies them first, so the collider keeps the
  // shape it was given.
  std::shared_ptr<const MeshData> Triangles() const { return triangles_; }

  void SetPositions(std::vector<glm::vec3> positions);
  void SetNormals(std::vector<glm::vec3> normals);
  void SetUvs(std::vector<glm::vec2> uvs);
  void SetColors(std::vector<Color> colors);
  void SetIndices(std::vector<std::uint32_t> indices);
  // Runs of Indices() seen from one side (none: the whole list from every side).
  const std::vector<MeshSection>& Sections() const { return sections_; }
  void SetSections(std::vector<MeshSection> sections);
  // Coarser versions, sorted by belowPixels, chosen by how many pixels detailSize (a length in the
  // mesh's space, say a bubble's radius) covers on screen; Indices() stays the full, finest mesh.
  const std::vector<MeshDetail>& CoarserDetails() const { return coarser_; }
  float DetailSize() const { return detailSize_; }
  void SetCoarserDetails(float detailSize, std::vector<MeshDetail> coarser);
  // Adds a vertex and returns its index; handy for procedural builders.
  std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void Clear();

  // Area-weighted normals from the triangles (shared vertices come out smooth).
  void RecalculateNormals();
  MeshBounds Bounds() const;
  // Missing normals, uvs or colours are filled with defaults. False (and why) when indices (of any
  // detail) point outside the vertices or do not make whole triangles, or a section runs past its list.
  bool Validate(std::string& error) const;

 private:
  bool ValidateList(const std::vector<std::uint32_t>& indices, const std::vector<MeshSection>& sections,
                    const std::string& what, std::string& error) const;

  std::string name_;
  std::uint64_t id_;
  std::uint32_t version_ = 1;
  // The positions and the indices, for the one who changes them: no longer shared once it returns.
  MeshData& OwnTriangles();

  std::shared_ptr<MeshData> triangles_;  // vertices and indices only; normals and uvs stay here
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<MeshSection> sections_;
  std::vector<MeshDetail> coarser_;
  float detailSize_ = 0;
};

}  // namespace engine
