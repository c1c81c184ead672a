/*
 * Stores a mesh's triangles and gives them copy-on-write sharing: positions and indices sit in one
 * MeshData block, which is replaced or copied before a change if anyone else holds it. Normals,
 * uvs, colours, sections and coarser details stay in the mesh itself. Every change raises the
 * version, which is how a cached copy learns that it is stale. Setters accept whatever they are
 * given, so indices and sections are only checked when Validate is called.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// Ids start at 1, and the atomic counter keeps them distinct when meshes are made on several
// threads.
std::uint64_t NextMeshId() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

}  // namespace

Mesh::Mesh(std::string name) : name_(std::move(name)), id_(NextMeshId()), triangles_(std::make_shared<MeshData>()) {}

// The mesh's own pointer counts as one use, so a count above 1 means someone else holds the block.
// The returned reference belongs to the current block and must not be kept across calls that may
// swap it.
MeshData& Mesh::OwnTriangles() {
  if (triangles_.use_count() > 1) triangles_ = std::make_shared<MeshData>(*triangles_);
  return *triangles_;
}

void Mesh::SetPositions(std::vector<glm::vec3> positions) {
  if (triangles_.use_count() > 1) {  // the indices stay; the old positions go with whoever holds them
    auto own = std::make_shared<MeshData>();
    own->indices = triangles_->indices;
    triangles_ = std::move(own);
  }
  triangles_->vertices = std::move(positions);
  ++version_;
}
void Mesh::SetNormals(std::vector<glm::vec3> normals) { normals_ = std::move(normals); ++version_; }
void Mesh::SetUvs(std::vector<glm::vec2> uvs) { uvs_ = std::move(uvs); ++version_; }
void Mesh::SetColors(std::vector<Color> colors) { colors_ = std::move(colors); ++version_; }
void Mesh::SetIndices(std::vector<std::uint32_t> indices) {
  // Only the vertices are copied, since the shared index list is about to be replaced anyway.
  if (triangles_.use_count() > 1) {
    auto own = std::make_shared<MeshData>();
    own->vertices = triangles_->vertices;
    triangles_ = std::move(own);
  }
  triangles_->indices = std::move(indices);
  ++version_;
}

void Mesh::SetSections(std::vector<MeshSection> sections) {
  sections_ = std::move(sections);
  ++version_;
}

void Mesh::SetCoarserDetails(float detailSize, std::vector<MeshDetail> coarser) {
  // Ascending order, so thresholds given as 40, 10 are stored as 10, 40; equal thresholds keep the
  // order they came in.
  std::stable_sort(coarser.begin(), coarser.end(),
                   [](const MeshDetail& a, const MeshDetail& b) { return a.belowPixels < b.belowPixels; });
  detailSize_ = detailSize;
  coarser_ = std::move(coarser);
  ++version_;
}

std::uint32_t Mesh::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
  std::vector<glm::vec3>& positions = OwnTriangles().vertices;
  positions.push_back(position);
  // Brings the normals level with the earlier vertices before adding this one. After SetPositions
  // with 3 points and no normals, the new vertex is index 3, so three zero normals go in first.
  // The uvs below work the same way; colours are not padded.
  normals_.resize(positions.size() - 1);
  normals_.push_back(normal);
  uvs_.resize(positions.size() - 1);
  uvs_.push_back(uv);
  ++version_;
  return static_cast<std::uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  std::vector<std::uint32_t>& indices = OwnTriangles().indices;
  indices.insert(indices.end(), {a, b, c});
  ++version_;
}

void Mesh::Clear() {
  // A fresh block instead of emptying the old one, so a holder of Triangles() keeps its shape.
  // Name and id stay.
  triangles_ = std::make_shared<MeshData>();
  normals_.clear();
  uvs_.clear();
  colors_.clear();
  sections_.clear();
  coarser_.clear();
  ++version_;
}

void Mesh::RecalculateNormals() {
  const std::vector<glm::vec3>& positions = Positions();
  const std::vector<std::uint32_t>& indices = Indices();
  std::vector<glm::vec3> normals(positions.size(), glm::vec3(0));
  // A trailing partial triangle is ignored: 7 indices give two triangles.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // The cross product is twice the triangle's area long, so adding it unnormalized lets larger
    // triangles weigh more.
    const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  // A vertex with no triangles, or whose faces cancel out, has a zero sum that cannot be
  // normalized; it gets −z instead.
  for (glm::vec3& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 0, -1);
  SetNormals(std::move(normals));
}

MeshBounds Mesh::Bounds() const {
  const std::vector<glm::vec3>& positions = Positions();
  if (positions.empty()) return {};
  MeshBounds bounds{positions.front(), positions.front()};
  for (const glm::vec3& p : positions) {
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
  return bounds;
}

bool Mesh::ValidateList(const std::vector<std::uint32_t>& indices, const std::vector<MeshSection>& sections,
                        const std::string& what, std::string& error) const {
  if (indices.size() % 3 != 0) {
    error = "mesh \"" + name_ + "\" has " + std::to_string(indices.size()) + " indices" + what + ", not whole triangles";
    return false;
  }
  for (size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] >= VertexCount()) {
      error = "mesh \"" + name_ + "\" index " + std::to_string(i) + what + " is " + std::to_string(indices[i]) +
              " but there are " + std::to_string(VertexCount()) + " vertices";
      return false;
    }
  }
  for (const MeshSection& section : sections) {
    // The sum is taken in 64 bits because 32 would wrap: 4294967295 + 3 would become 2 and pass
    // the range test.
    if (section.firstIndex % 3 != 0 || section.indexCount % 3 != 0 ||
        std::uint64_t{section.firstIndex} + section.indexCount > indices.size()) {
      error = "mesh \"" + name_ + "\" has a section of indices " + std::to_string(section.firstIndex) + "+" +
              std::to_string(section.indexCount) + what + " that is not whole triangles of its " +
              std::to_string(indices.size());
      return false;
    }
  }
  return true;
}

bool Mesh::Validate(std::string& error) const {
  if (!ValidateList(Indices(), sections_, "", error)) return false;
  // Coarser lists index the same vertices as the full one, so they go through the same checks. The
  // first failure ends the search and its message is kept.
  for (size_t d = 0; d < coarser_.size(); ++d)
    if (!ValidateList(coarser_[d].indices, coarser_[d].sections, " (coarser detail " + std::to_string(d) + ")", error))
      return false;
  return true;
}

}  // namespace engine
