#include "gameplay/ToyMeshes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace {
constexpr int kRimSteps = 4;
constexpr float kHalfPi = 1.5707963f;

glm::vec2 PlanarUv(glm::vec2 p) { return p * 0.25f + glm::vec2(0.5f); }

// One ring of the rim, lifted to z; returns the index of its first vertex.
std::uint32_t AddRing(engine::Mesh& mesh, const Polygon2D::Points& ring, float z) {
  const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
  for (glm::vec2 p : ring) mesh.AddVertex({p.x, p.y, z}, {0, 0, z < 0 ? -1.0f : 1.0f}, PlanarUv(p));
  return first;
}

void AddCap(std::vector<std::uint32_t>& out, const std::vector<std::uint32_t>& triangles, std::uint32_t first, bool flip) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::uint32_t a = first + triangles[i], b = first + triangles[i + 1], c = first + triangles[i + 2];
    if (flip)
      out.insert(out.end(), {a, c, b});
    else
      out.insert(out.end(), {a, b, c});
  }
}

// A bubble and its socket are drawn with as many segments round as their size on screen needs: the
// full kSegments from close up, fewer below each threshold (whole divisors of kSegments, so a
// coarser ring picks every second or third vertex of the full one and a dome still meets its socket).
constexpr int kSegments = 24;
constexpr int kRings = 6;
struct Detail {
  float belowPixels;  // of the bubble's radius
  int segments;
  int rings;
};
// Below 8, 16 and 64 pixels the outline of a ring strays less than 0.6 pixels from a true circle.
// Seen face on, a dome's outline is its base ring: its rings up only shade it, and the shading
// follows the true normals, so three do until the bubble is big enough to be seen in profile.
constexpr Detail kCoarser[] = {{8, 8, 2}, {16, 12, 3}, {64, 24, 3}};

std::vector<std::uint32_t> Joined(std::initializer_list<const std::vector<std::uint32_t>*> parts) {
  std::vector<std::uint32_t> out;
  size_t size = 0;
  for (const auto* part : parts) size += part->size();
  out.reserve(size);
  for (const auto* part : parts) out.insert(out.end(), part->begin(), part->end());
  return out;
}

// One ring of a dome of kRings bands, from the base at baseZ up to the tip toward -z; returns its
// first vertex. Rows of kSegments + 1 vertices (the seam twice, for the texture).
std::uint32_t AddDomeVertices(engine::Mesh& mesh, float radius, float height, float baseZ) {
  const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
  for (int r = 0; r <= kRings; ++r) {
    const float theta = kHalfPi * (1 - static_cast<float>(r) / kRings);  // the base (π/2) to the tip (0)
    for (int s = 0; s <= kSegments; ++s) {
      const float psi = 4 * kHalfPi * static_cast<float>(s) / kSegments;
      const glm::vec3 p(radius * std::sin(theta) * std::cos(psi), radius * std::sin(theta) * std::sin(psi),
                        -height * std::cos(theta));
      // the normal is the gradient of the ellipsoid
      const glm::vec3 gradient(p.x / (radius * radius), p.y / (radius * radius), p.z / (height * height));
      mesh.AddVertex(p + glm::vec3(0, 0, baseZ), glm::normalize(gradient),
                     {p.x / (2 * radius) + 0.5f, p.y / (2 * radius) + 0.5f});
    }
  }
  return first;
}

// The dome's triangles through every segmentStep-th vertex round and every ringStep-th ring up; the
// last band is a fan to the tip.
void AddDomeTriangles(std::vector<std::uint32_t>& out, std::uint32_t first, int segmentStep, int ringStep) {
  const auto row = static_cast<std::uint32_t>(kSegments + 1);
  const std::uint32_t tip = first + kRings * row;
  for (int r = 0; r < kRings; r += ringStep) {
    const std::uint32_t lower = first + static_cast<std::uint32_t>(r) * row;
    const std::uint32_t upper = first + static_cast<std::uint32_t>(r + ringStep) * row;
    for (int s = 0; s < kSegments; s += segmentStep) {
      const auto a = static_cast<std::uint32_t>(s), b = static_cast<std::uint32_t>(s + segmentStep);
      if (r + ringStep >= kRings) {
        out.insert(out.end(), {lower + a, lower + b, tip});
      } else {
        out.insert(out.end(), {lower + a, lower + b, upper + b, lower + a, upper + b, upper + a});
      }
    }
  }
}

// A socket's ring round a bubble at `at`: inner and outer edge of its top at topZ, and the foot of its
// wall at footZ on the slab's face; three vertices a step, kSegments + 1 steps. Returns the first.
std::uint32_t AddSocketVertices(engine::Mesh& mesh, glm::vec2 at, const ToyMeshes::PieceShape& shape, float topZ,
                                float footZ) {
  const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
  const float outward = topZ < footZ ? -1.0f : 1.0f;  // the side the top faces along z
  for (int i = 0; i <= kSegments; ++i) {
    const float a = 4 * kHalfPi * static_cast<float>(i) / kSegments;
    const glm::vec2 d(std::cos(a), std::sin(a));
    const glm::vec2 inner = at + d * shape.bubbleRadius, outer = at + d * shape.socketRadius;
    mesh.AddVertex({inner.x, inner.y, topZ}, {0, 0, outward}, PlanarUv(inner - at));
    mesh.AddVertex({outer.x, outer.y, topZ}, glm::normalize(glm::vec3(d * 0.4f, outward)), PlanarUv(outer - at));
    mesh.AddVertex({outer.x, outer.y, footZ}, {d.x, d.y, 0}, PlanarUv(outer - at));
  }
  return first;
}

void AddSocketTriangles(std::vector<std::uint32_t>& out, std::uint32_t first, int step) {
  for (int i = 0; i < kSegments; i += step) {
    const std::uint32_t a = first + static_cast<std::uint32_t>(i) * 3, b = first + static_cast<std::uint32_t>(i + step) * 3;
    out.insert(out.end(), {a, b, b + 1, a, b + 1, a + 1, a + 1, b + 1, b + 2, a + 1, b + 2, a + 2});
  }
}
}  // namespace

ToyMeshes::SlabRuns ToyMeshes::AddSlab(engine::Mesh& mesh, const Polygon2D::Points& outline,
                                       const Polygon2D::InsetWays& ways, float depth, float bevel) {
  const float half = depth * 0.5f;
  bevel = std::clamp(bevel, 0.0f, half * 0.9f);
  // a quarter round's rings, from the face out to the rim; the back round steps back in by the same
  std::vector<Polygon2D::Points> steps;
  for (int k = 0; k <= kRimSteps; ++k) {
    const float inset = bevel * (1 - std::sin(kHalfPi * static_cast<float>(k) / kRimSteps));
    steps.push_back(inset > 0 ? Polygon2D::Inset(outline, ways, inset) : outline);
  }
  std::vector<std::uint32_t> rings;
  for (int k = 0; k <= kRimSteps; ++k) {  // front quarter round, from the face out to the rim
    const float phi = kHalfPi * static_cast<float>(k) / kRimSteps;
    rings.push_back(AddRing(mesh, steps[static_cast<size_t>(k)], -(half - bevel) - bevel * std::cos(phi)));
  }
  for (int k = kRimSteps; k >= 0; --k) {  // back quarter round, from the rim in to the face
    const float phi = kHalfPi * static_cast<float>(k) / kRimSteps;
    rings.push_back(AddRing(mesh, steps[static_cast<size_t>(k)], (half - bevel) + bevel * std::cos(phi)));
  }
  SlabRuns runs;
  const auto n = static_cast<std::uint32_t>(outline.size());
  auto band = [n](std::vector<std::uint32_t>& out, std::uint32_t from, std::uint32_t to) {
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::uint32_t a = from + i, b = from + (i + 1) % n, c = to + (i + 1) % n, d = to + i;
      out.insert(out.end(), {a, b, c, a, c, d});
    }
  };
  for (size_t r = 0; r + 1 < rings.size(); ++r) band(runs.rim, rings[r], rings[r + 1]);
  // Every second ring of each quarter round: the outline's own rings stay, so the silhouette does too.
  const size_t wall = kRimSteps;  // the front round's last ring; the back round's first follows it
  for (size_t r = 0; r + 2 <= wall; r += 2) band(runs.coarseRim, rings[r], rings[r + 2]);
  band(runs.coarseRim, rings[wall], rings[wall + 1]);
  for (size_t r = wall + 1; r + 2 < rings.size(); r += 2) band(runs.coarseRim, rings[r], rings[r + 2]);
  const std::vector<std::uint32_t> cap = Polygon2D::Triangulate(Polygon2D::Inset(outline, ways, bevel));
  AddCap(runs.front, cap, rings.front(), true);
  AddCap(runs.back, cap, rings.back(), false);
  return runs;
}

std::shared_ptr<engine::Mesh> ToyMeshes::Piece(const Polygon2D::Points& outline, const Polygon2D::InsetWays& ways,
                                               const std::vector<glm::vec2>& bubbles, const PieceShape& shape) {
  auto mesh = std::make_shared<engine::Mesh>("toy piece");
  const SlabRuns slab = AddSlab(*mesh, outline, ways, shape.depth, shape.bevel);
  // The slab alone decides its normals; the sockets bring their own.
  mesh->SetIndices(Joined({&slab.rim, &slab.front, &slab.back}));
  mesh->RecalculateNormals();
  // Sockets stand on both faces (the toy turns over in bonus levels), raised by socketHeight
  // from the slab's face, their tops at the bubbles' base.
  const float faceZ = shape.depth * 0.5f, topZ = faceZ + shape.socketHeight;
  std::vector<std::uint32_t> front, back;
  for (glm::vec2 at : bubbles) {
    front.push_back(AddSocketVertices(*mesh, at, shape, -topZ, -faceZ));
    back.push_back(AddSocketVertices(*mesh, at, shape, topZ, faceZ));
  }
  // Each list: back cap, back sockets, rim, front cap, front sockets; so what faces one way is one run.
  auto list = [&](int step, bool coarse, std::vector<engine::MeshSection>& sections) {
    const std::vector<std::uint32_t>& rim = coarse ? slab.coarseRim : slab.rim;
    std::vector<std::uint32_t> backSockets, frontSockets;
    for (std::uint32_t first : back) AddSocketTriangles(backSockets, first, step);
    for (std::uint32_t first : front) AddSocketTriangles(frontSockets, first, step);
    const auto size = [](const std::vector<std::uint32_t>& v) { return static_cast<std::uint32_t>(v.size()); };
    const std::uint32_t backCount = size(slab.back) + size(backSockets), rimCount = size(rim);
    sections = {{0, backCount, {0, 0, 1}, {0, 0, 0}},
                {backCount, rimCount, {0, 0, 0}, {0, 0, 0}},
                {backCount + rimCount, size(slab.front) + size(frontSockets), {0, 0, -1}, {0, 0, 0}}};
    return Joined({&slab.back, &backSockets, &rim, &slab.front, &frontSockets});
  };
  std::vector<engine::MeshSection> sections;
  mesh->SetIndices(list(1, false, sections));
  mesh->SetSections(std::move(sections));
  std::vector<engine::MeshDetail> coarser;
  for (const Detail& detail : kCoarser) {
    engine::MeshDetail& d = coarser.emplace_back();
    d.belowPixels = detail.belowPixels;
    d.indices = list(kSegments / detail.segments, true, d.sections);
  }
  mesh->SetCoarserDetails(shape.bubbleRadius, std::move(coarser));
  return mesh;
}

std::shared_ptr<engine::Mesh> ToyMeshes::Bubble(float radius, float height, float baseZ) {
  auto mesh = std::make_shared<engine::Mesh>("bubble");
  // Raised on the front face; the copy on the back is a bowl in it. A pop mirrors the depth and
  // swaps the two.
  const std::uint32_t backFirst = AddDomeVertices(*mesh, radius, height, -baseZ);
  const std::uint32_t frontFirst = AddDomeVertices(*mesh, radius, height, baseZ);
  auto list = [&](int segments, int rings, std::vector<engine::MeshSection>& sections) {
    std::vector<std::uint32_t> indices;
    AddDomeTriangles(indices, backFirst, kSegments / segments, kRings / rings);
    const auto half = static_cast<std::uint32_t>(indices.size());
    AddDomeTriangles(indices, frontFirst, kSegments / segments, kRings / rings);
    sections = {{0, half, {0, 0, 1}, {0, 0, 0}}, {half, half, {0, 0, -1}, {0, 0, 0}}};
    return indices;
  };
  std::vector<engine::MeshSection> sections;
  mesh->SetIndices(list(kSegments, kRings, sections));
  mesh->SetSections(std::move(sections));
  std::vector<engine::MeshDetail> coarser;
  for (const Detail& detail : kCoarser) {
    engine::MeshDetail& d = coarser.emplace_back();
    d.belowPixels = detail.belowPixels;
    d.indices = list(detail.segments, detail.rings, d.sections);
  }
  mesh->SetCoarserDetails(radius, std::move(coarser));
  return mesh;
}

std::shared_ptr<engine::Mesh> ToyMeshes::Sheet(const Polygon2D::Points& outline) {
  auto mesh = std::make_shared<engine::Mesh>("zone sheet");
  for (glm::vec2 p : outline) mesh->AddVertex({p.x, p.y, 0}, {0, 0, -1}, PlanarUv(p));
  std::vector<std::uint32_t> indices;
  AddCap(indices, Polygon2D::Triangulate(outline), 0, true);
  mesh->SetIndices(std::move(indices));
  return mesh;
}
