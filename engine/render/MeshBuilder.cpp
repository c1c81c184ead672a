/*
 * Builds procedural meshes by laying vertices out in faces, fans or rings and joining neighbours
 * into triangles. Each shape fills a new Mesh through AddVertex and AddTriangle and returns it,
 * while Append writes into a mesh the caller already has. The index arithmetic relies on the exact
 * order in which vertices were pushed, so a vertex loop and the face loop after it must be changed
 * together. Segment and ring counts that are too small are raised to a minimum instead of being
 * refused.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/matrix.hpp>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = glm::pi<float>();

// A point on the outline with its outward unit normal, along which RoundedSlab pushes the rim out.
struct OutlinePoint {
  glm::vec2 position;
  glm::vec2 normal;
};

// A convex rounded rectangle traced counter-clockwise from the +x side.
std::vector<OutlinePoint> RoundedRectOutline(glm::vec2 half, float radius, int segments) {
  radius = std::clamp(radius, 0.001f, std::min(half.x, half.y));
  const std::array<glm::vec2, 4> centres{glm::vec2(half.x - radius, half.y - radius),
                                         glm::vec2(-half.x + radius, half.y - radius),
                                         glm::vec2(-half.x + radius, -half.y + radius),
                                         glm::vec2(half.x - radius, -half.y + radius)};
  std::vector<OutlinePoint> outline;
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of the arc are included, so 8 segments give 9 points a corner and 36 in all. The
    // straight sides need no points of their own: they are the gaps between one corner's last
    // point and the next one's first, which share a normal.
    for (int s = 0; s <= segments; ++s) {
      // Each corner covers a quarter turn: corner 1 at step 4 of 8 is (1 + 0.5) · 90° = 135°.
      const float angle = (static_cast<float>(corner) + static_cast<float>(s) / segments) * kPi * 0.5f;
      const glm::vec2 normal(std::cos(angle), std::sin(angle));
      outline.push_back({centres[corner] + normal * radius, normal});
    }
  }
  return outline;
}

// The corners must be given in order around the quad; it is split along a–c and both halves turn
// the same way.
void AddQuadFaces(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  mesh.AddTriangle(a, b, c);
  mesh.AddTriangle(a, c, d);
}

// A flat cap over the outline at depth z, facing along the sign of normalZ.
void AddCap(Mesh& mesh, const std::vector<OutlinePoint>& outline, float z, float normalZ, glm::vec2 size) {
  const glm::vec3 normal(0, 0, normalZ);
  auto uvOf = [&](glm::vec2 p) { return glm::vec2(p.x / size.x + 0.5f, p.y / size.y + 0.5f); };
  // The cap is a fan around this centre vertex, which works because the outline is convex. It has
  // vertices of its own, so its normal is flat whatever meets it at the edge.
  const std::uint32_t centre = mesh.AddVertex({0, 0, z}, normal, uvOf({0, 0}));
  const std::uint32_t first = static_cast<std::uint32_t>(mesh.VertexCount());
  for (const OutlinePoint& p : outline) mesh.AddVertex({p.position, z}, normal, uvOf(p.position));
  const auto count = static_cast<std::uint32_t>(outline.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    // The modulo joins the last outline point back to the first.
    const std::uint32_t a = first + i, b = first + (i + 1) % count;
    // The outline runs counter-clockwise seen from +z, so a cap facing −z swaps two corners to
    // make its triangles face the way its normal points.
    if (normalZ < 0) mesh.AddTriangle(centre, b, a);
    else mesh.AddTriangle(centre, a, b);
  }
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(const glm::vec3& size) {
  auto mesh = std::make_shared<Mesh>("box");
  const glm::vec3 h = size * 0.5f;
  // Each face: its normal and two axes spanning it.
  const std::array<std::array<glm::vec3, 3>, 6> faces{{{{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
                                                        {{{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
                                                        {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
                                                        {{{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}},
                                                        {{{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}},
                                                        {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}}}};
  // Corners are not shared between faces, since each face needs its own normal and uvs: 24
  // vertices and 12 triangles. In each row v × u equals n, which makes the triangles face outward;
  // a changed row must keep that.
  for (const auto& [n, u, v] : faces) {
    const std::uint32_t base = static_cast<std::uint32_t>(mesh->VertexCount());
    // Offsets along u and v. As n, u and v are unit axes, their sum has only ±1 components, and
    // scaling by h puts it on a corner: size (2, 4, 6) and (1, −1, 1) give (1, −2, 3). The uv maps
    // −1..1 to 0..1.
    const std::array<glm::vec2, 4> corners{glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)};
    for (const glm::vec2& c : corners)
      mesh->AddVertex((n + u * c.x + v * c.y) * h, n, (c + 1.0f) * 0.5f);
    AddQuadFaces(*mesh, base, base + 1, base + 2, base + 3);
  }
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>("sphere");
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  for (int r = 0; r <= rings; ++r) {
    const float theta = kPi * static_cast<float>(r) / rings;
    // The last column repeats the first one's position with u = 1 instead of 0, so the texture
    // does not run backwards across the seam. The defaults of 24 segments and 16 rings give 25 ·
    // 17 = 425 vertices.
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2 * kPi * static_cast<float>(s) / segments;
      const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      mesh->AddVertex(n * radius, n, {static_cast<float>(s) / segments, 1 - static_cast<float>(r) / rings});
    }
  }
  // A row holds segments + 1 vertices because of the repeated seam column. At the poles a whole
  // row falls on one point, so one triangle of each quad there has practically no area.
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
      AddQuadFaces(*mesh, r * stride + s, r * stride + s + 1, (r + 1) * stride + s + 1, (r + 1) * stride + s);
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::RoundedSlab(const glm::vec2& size, float depth, float cornerRadius, int cornerSegments,
                                               int rimSegments) {
  auto mesh = std::make_shared<Mesh>("rounded slab");
  // The core is shrunk by the rim, and the sweep adds it back. Size 4 × 3, depth 0.5 and corner
  // radius 0.8 give a rim of 0.25, a core of half size 1.75 × 1.25 and a core radius of 0.55; at
  // its widest the slab is 2 × 1.5 from the centre with corners of 0.8 again.
  const float rim = std::min({depth * 0.5f, size.x * 0.5f, size.y * 0.5f});
  const glm::vec2 coreHalf = size * 0.5f - rim;
  const auto outline = RoundedRectOutline(coreHalf, std::max(cornerRadius - rim, 0.001f), std::max(cornerSegments, 1));
  rimSegments = std::max(rimSegments, 2);
  auto uvOf = [&](glm::vec2 p) { return glm::vec2(p.x / size.x + 0.5f, p.y / size.y + 0.5f); };
  // The rim is the outline swept by a half circle from the front face (−z) round to the back.
  const std::uint32_t first = static_cast<std::uint32_t>(mesh->VertexCount());
  for (int k = 0; k <= rimSegments; ++k) {
    // Runs from −90° to 90°: with 8 segments, k = 4 is 0°, the widest ring, while the first and
    // last rings lie on the core outline itself.
    const float phi = -kPi * 0.5f + kPi * static_cast<float>(k) / rimSegments;
    for (const OutlinePoint& p : outline) {
      const glm::vec2 xy = p.position + p.normal * rim * std::cos(phi);
      const glm::vec3 normal(p.normal * std::cos(phi), std::sin(phi));
      mesh->AddVertex({xy, rim * std::sin(phi)}, normal, uvOf(xy));
    }
  }
  const auto count = static_cast<std::uint32_t>(outline.size());
  for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(rimSegments); ++k)
    for (std::uint32_t i = 0; i < count; ++i) {
      // The ring closes by wrapping to its first point. No seam column is needed, because the uvs
      // are planar and do not run around the outline.
      const std::uint32_t j = (i + 1) % count;
      AddQuadFaces(*mesh, first + k * count + i, first + (k + 1) * count + i, first + (k + 1) * count + j,
                   first + k * count + j);
    }
  // The caps sit at ±rim on the core outline, just where the first and last rings end, so the
  // surface closes without a gap.
  AddCap(*mesh, outline, -rim, -1, size);
  AddCap(*mesh, outline, rim, 1, size);
  return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::Dome(float radius, float height, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>("dome");
  segments = std::max(segments, 3);
  rings = std::max(rings, 1);
  // θ runs from the base (π/2) to the tip (0); the normal is the gradient of the ellipsoid.
  for (int r = 0; r <= rings; ++r) {
    // Ring 0 is the base at z = 0 and the last ring is the tip at −height. The base is left open.
    const float theta = kPi * 0.5f * (1 - static_cast<float>(r) / rings);
    for (int s = 0; s <= segments; ++s) {
      const float psi = 2 * kPi * static_cast<float>(s) / segments;
      const glm::vec3 p(radius * std::sin(theta) * std::cos(psi), radius * std::sin(theta) * std::sin(psi),
                        -height * std::cos(theta));
      // Dividing by the squared half axes keeps the normal perpendicular when height and radius
      // differ; the plain direction from the centre would not. Neither may be zero.
      const glm::vec3 gradient(p.x / (radius * radius), p.y / (radius * radius), p.z / (height * height));
      mesh->AddVertex(p, glm::normalize(gradient), {p.x / (2 * radius) + 0.5f, p.y / (2 * radius) + 0.5f});
    }
  }
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
      AddQuadFaces(*mesh, r * stride + s, r * stride + s + 1, (r + 1) * stride + s + 1, (r + 1) * stride + s);
  return mesh;
}

void MeshBuilder::Append(Mesh& into, const Mesh& from, const glm::mat4& transform) {
  // The inverse transpose keeps normals perpendicular under uneven scaling, so the transform must
  // be invertible. Taking the 3 × 3 part drops the translation, which must not affect directions.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // Taken before any vertex is added: with 24 vertices already in the target, index 5 of the
  // source becomes 29. The two meshes must be different ones, since the loop below rereads the
  // source's count as the target grows.
  const auto base = static_cast<std::uint32_t>(into.VertexCount());
  const auto& normals = from.Normals();
  const auto& uvs = from.Uvs();
  for (size_t i = 0; i < from.VertexCount(); ++i) {
    const glm::vec3 p = glm::vec3(transform * glm::vec4(from.Positions()[i], 1));
    const glm::vec3 n = i < normals.size() ? glm::normalize(normalMatrix * normals[i]) : glm::vec3(0, 0, -1);
    into.AddVertex(p, n, i < uvs.size() ? uvs[i] : glm::vec2(0));
  }
  // Only the full index list is carried over, not colours, sections or coarser details.
  const auto& indices = from.Indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    into.AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
}

}  // namespace engine
