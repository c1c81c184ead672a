#include "gameplay/ToyMeshes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace {
constexpr int kRimSteps = 4;
constexpr float kHalfPi = 1.5707963f;

glm::vec2 PlanarUv(glm::vec2 p) { return p * 0.25f + glm::vec2(0.5f); }

// One ring of the rim: the outline inset and lifted to z; returns the index of its first vertex.
std::uint32_t AddRing(engine::Mesh& mesh, const Polygon2D::Points& outline, float inset, float z) {
  const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
  const Polygon2D::Points ring = inset > 0 ? Polygon2D::Inset(outline, inset) : outline;
  for (glm::vec2 p : ring) mesh.AddVertex({p.x, p.y, z}, {0, 0, z < 0 ? -1.0f : 1.0f}, PlanarUv(p));
  return first;
}

void AddCap(engine::Mesh& mesh, const std::vector<std::uint32_t>& triangles, std::uint32_t first, bool flip) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::uint32_t a = first + triangles[i], b = first + triangles[i + 1], c = first + triangles[i + 2];
    if (flip)
      mesh.AddTriangle(a, c, b);
    else
      mesh.AddTriangle(a, b, c);
  }
}
}  // namespace

std::shared_ptr<engine::Mesh> ToyMeshes::Slab(const Polygon2D::Points& outline, float depth, float bevel) {
  auto mesh = std::make_shared<engine::Mesh>("toy slab");
  const float half = depth * 0.5f;
  bevel = std::clamp(bevel, 0.0f, half * 0.9f);
  std::vector<std::uint32_t> rings;
  for (int k = 0; k <= kRimSteps; ++k) {  // front quarter round, from the face out to the rim
    const float phi = kHalfPi * static_cast<float>(k) / kRimSteps;
    rings.push_back(AddRing(*mesh, outline, bevel * (1 - std::sin(phi)), -(half - bevel) - bevel * std::cos(phi)));
  }
  for (int k = kRimSteps; k >= 0; --k) {  // back quarter round, from the rim in to the face
    const float phi = kHalfPi * static_cast<float>(k) / kRimSteps;
    rings.push_back(AddRing(*mesh, outline, bevel * (1 - std::sin(phi)), (half - bevel) + bevel * std::cos(phi)));
  }
  const auto n = static_cast<std::uint32_t>(outline.size());
  for (size_t r = 0; r + 1 < rings.size(); ++r)
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::uint32_t a = rings[r] + i, b = rings[r] + (i + 1) % n, c = rings[r + 1] + (i + 1) % n,
                          d = rings[r + 1] + i;
      mesh->AddTriangle(a, b, c);
      mesh->AddTriangle(a, c, d);
    }
  const std::vector<std::uint32_t> cap = Polygon2D::Triangulate(Polygon2D::Inset(outline, bevel));
  AddCap(*mesh, cap, rings.front(), true);
  AddCap(*mesh, cap, rings.back(), false);
  mesh->RecalculateNormals();
  return mesh;
}

std::shared_ptr<engine::Mesh> ToyMeshes::Sheet(const Polygon2D::Points& outline) {
  auto mesh = std::make_shared<engine::Mesh>("zone sheet");
  for (glm::vec2 p : outline) mesh->AddVertex({p.x, p.y, 0}, {0, 0, -1}, PlanarUv(p));
  AddCap(*mesh, Polygon2D::Triangulate(outline), 0, true);
  return mesh;
}

std::shared_ptr<engine::Mesh> ToyMeshes::Socket(float innerRadius, float outerRadius, float height) {
  constexpr int kSegments = 24;
  auto mesh = std::make_shared<engine::Mesh>("bubble socket");
  for (int i = 0; i <= kSegments; ++i) {
    const float a = 4 * kHalfPi * static_cast<float>(i) / kSegments;
    const glm::vec2 d(std::cos(a), std::sin(a));
    const glm::vec2 inner = d * innerRadius, outer = d * outerRadius;
    mesh->AddVertex({inner.x, inner.y, 0}, {0, 0, -1}, PlanarUv(inner));
    mesh->AddVertex({outer.x, outer.y, 0}, glm::normalize(glm::vec3(d * 0.4f, -1)), PlanarUv(outer));
    mesh->AddVertex({outer.x, outer.y, height}, {d.x, d.y, 0}, PlanarUv(outer));
  }
  for (std::uint32_t i = 0; i < kSegments; ++i) {
    const std::uint32_t a = i * 3, b = (i + 1) * 3;
    mesh->AddTriangle(a, b, b + 1);
    mesh->AddTriangle(a, b + 1, a + 1);
    mesh->AddTriangle(a + 1, b + 1, b + 2);
    mesh->AddTriangle(a + 1, b + 2, a + 2);
  }
  return mesh;
}

std::shared_ptr<const engine::MeshData> ToyMeshes::ColliderData(const engine::Mesh& mesh) {
  auto data = std::make_shared<engine::MeshData>();
  data->vertices = mesh.Positions();
  data->normals = mesh.Normals();
  data->uvs = mesh.Uvs();
  data->indices = mesh.Indices();
  return data;
}
