#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/MeshData.h"
#include "engine/physics/TriangleBvh.h"

namespace engine::test {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Answer {
  bool found = false;
  float t = 0;
  glm::vec3 normal{0};
  bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answer& a) {
  if (!a.found) return out << "miss";
  return out << std::setprecision(9) << "t " << a.t << " normal (" << a.normal.x << ", " << a.normal.y << ", " << a.normal.z << ")";
}

// A piece in small: a flat front and back face of grid triangles on the sides of its box, where a
// ray aimed at a shared corner meets several triangles at nearly the same t; a wavy sheet between
// them; a triangle with a repeated corner, one with three corners in a row and one far smaller.
MeshData Piece() {
  MeshData mesh;
  constexpr int kSide = 10;
  const auto grid = [&](float z, float wave) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int y = 0; y <= kSide; ++y)
      for (int x = 0; x <= kSide; ++x) {
        const float u = -1.5f + 0.3f * static_cast<float>(x), v = -1.5f + 0.3f * static_cast<float>(y);
        mesh.vertices.emplace_back(u, v, z + wave * std::sin(u * 2.3f) * std::cos(v * 1.7f));
      }
    const auto at = [&](int x, int y) { return first + static_cast<std::uint32_t>(y * (kSide + 1) + x); };
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        mesh.indices.insert(mesh.indices.end(), {at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y), at(x + 1, y + 1), at(x, y + 1)});
  };
  grid(-0.15f, 0);
  grid(0.15f, 0);
  grid(0, 0.1f);
  const auto corner = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), {{0.2f, 0.2f, -0.4f}, {0.5f, 0.2f, -0.4f}, {0.8f, 0.2f, -0.4f}, {0.35f, 0.5f, -0.4f},
                                             {-0.6f, -0.6f, -0.3f}, {-0.6f + 1e-4f, -0.6f, -0.3f}, {-0.6f, -0.6f + 1e-4f, -0.3f}});
  mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, corner + 1,  // repeated corner
                                           corner, corner + 1, corner + 2,  // corners in a row
                                           corner + 4, corner + 5, corner + 6});  // tiny
  return mesh;
}

// The reference: each triangle alone, nearest first, the first in the mesh's order among equals.
Answer EveryTriangle(const std::vector<TriangleBvh>& alone, const glm::vec3& origin, const glm::vec3& direction) {
  Answer best;
  for (const TriangleBvh& tree : alone) {
    Answer a;
    a.found = tree.Intersect(origin, direction, kInfinity, a.t, a.normal);
    if (a.found && (!best.found || a.t < best.t)) best = a;
  }
  return best;
}

struct RayCase {
  std::string name;
  glm::vec3 origin;
  glm::vec3 direction;
};

// Rays at every corner, edge middle and centre of the mesh: from a camera ahead, straight down each
// axis both ways (as a dragged piece casts), grazing in the plane of the faces and from the side.
std::vector<RayCase> Rays(const MeshData& mesh) {
  std::vector<RayCase> rays;
  for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
    if (t % 3 != 0 && t + 3 < mesh.TriangleCount()) continue;  // a third of the grids and every odd one
    const glm::vec3 a = mesh.vertices[mesh.indices[3 * t]], b = mesh.vertices[mesh.indices[3 * t + 1]],
                    c = mesh.vertices[mesh.indices[3 * t + 2]];
    const std::string at = "triangle " + std::to_string(t);
    for (const glm::vec3& target : {a, (a + b) * 0.5f, (a + b + c) / 3.0f}) {
      const glm::vec3 camera(0.7f, -0.4f, -6);
      rays.push_back({at + " from the camera", camera, target - camera});
      rays.push_back({at + " along +z", {target.x, target.y, -5}, {0, 0, 1}});
      rays.push_back({at + " along -z", {target.x, target.y, 5}, {0, 0, -1}});
      rays.push_back({at + " in the plane of its face", {-4, target.y, target.z}, {1, 0, 0}});
      rays.push_back({at + " from the side", {-4, -2, 0.05f}, target - glm::vec3(-4, -2, 0.05f)});
    }
  }
  return rays;
}

// However the tree cuts the mesh, a ray's nearest hit (t and face) is that of testing every
// triangle: no box may turn away a triangle on its side that the ray crosses a hair nearer than
// one already found, and equal hits go to the first triangle.
TEST(TriangleBvhTest, FindsTheNearestHitOfTestingEveryTriangleExactly) {
  const MeshData mesh = Piece();
  const TriangleBvh tree(mesh);
  std::vector<MeshData> singles(mesh.TriangleCount());
  std::vector<TriangleBvh> alone;
  alone.reserve(singles.size());
  for (size_t t = 0; t < singles.size(); ++t) {
    singles[t].vertices = mesh.vertices;
    singles[t].indices.assign(mesh.indices.begin() + static_cast<std::ptrdiff_t>(3 * t),
                              mesh.indices.begin() + static_cast<std::ptrdiff_t>(3 * t + 3));
    alone.emplace_back(singles[t]);
  }
  int hits = 0;
  for (const RayCase& ray : Rays(mesh)) {
    Answer got;
    got.found = tree.Intersect(ray.origin, ray.direction, kInfinity, got.t, got.normal);
    const Answer want = EveryTriangle(alone, ray.origin, ray.direction);
    ASSERT_EQ(got, want) << ray.name;
    Answer each;
    each.found = TriangleBvh::IntersectEach(mesh, ray.origin, ray.direction, kInfinity, each.t, each.normal);
    ASSERT_EQ(each, want) << ray.name << ", without a tree";
    if (got.found) {
      ++hits;
      EXPECT_GT(glm::length(got.normal), 0) << ray.name << ": a triangle with no area is never hit";
    }
  }
  EXPECT_GT(hits, 500);
}

TEST(TriangleBvhTest, ReachAndEmptyMeshes) {
  const MeshData mesh = Piece();
  const TriangleBvh tree(mesh);
  float t = 0;
  glm::vec3 normal(0);
  ASSERT_TRUE(tree.Intersect({0.1f, 0.1f, -5}, {0, 0, 1}, kInfinity, t, normal));
  EXPECT_FLOAT_EQ(t, 4.85f);
  EXPECT_FALSE(tree.Intersect({0.1f, 0.1f, -5}, {0, 0, 1}, 4.8f, t, normal)) << "short of the front face";
  EXPECT_FALSE(tree.Intersect({0.1f, 0.1f, -5}, {0, 0, -1}, kInfinity, t, normal)) << "behind the ray";
  EXPECT_FALSE(tree.Intersect({5, 0.1f, -5}, {0, 0, 1}, kInfinity, t, normal)) << "beside the mesh";
  EXPECT_FALSE(TriangleBvh(MeshData()).Intersect({0, 0, -5}, {0, 0, 1}, kInfinity, t, normal));
  EXPECT_TRUE(TriangleBvh(MeshData()).RootBounds().IsEmpty());
}

}  // namespace
}  // namespace engine::test
