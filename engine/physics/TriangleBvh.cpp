#include "engine/physics/TriangleBvh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <mutex>
#include <numeric>
#include <unordered_map>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr std::uint32_t kLeafSize = 4;
// Triangles seen almost edge-on are missed rather than hit at a wild distance.
constexpr float kParallelEpsilon = 1e-12f;
// Triangles are sorted by the cell of a 1024-cell-a-side grid their centre falls in.
constexpr int kCellBits = 10;
constexpr std::uint32_t kCellsPerSide = 1u << kCellBits;
// Of the larger of the mesh's and the ray origin's coordinates: some hundred times the rounding of
// a float, which the box and triangle tests stay well within unless a triangle is seen nearly edge-on.
constexpr float kSlack = 1e-5f;
// Deep enough for every split of the grid and a halving of a billion triangles in one cell.
constexpr int kMaxDepth = 3 * kCellBits + 30;

// Trees by mesh address. While a tree lives its mesh does too, so a live entry's address cannot
// have been reused by another mesh; an expired entry is simply rebuilt.
struct SharedTrees {
  std::mutex mutex;
  std::unordered_map<const MeshData*, std::weak_ptr<const TriangleBvh>> trees;
  size_t pruneAt = 64;

  void PruneExpired() {
    std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
    // With 100 live trees the next sweep waits until there are 200 entries, so the cost of
    // sweeping stays small per added tree.
    pruneAt = std::max<size_t>(64, 2 * trees.size());
  }
};

// Bounds::Encapsulate for a box that holds something already, as a triangle's always does: the
// same corners, without its tests for an empty box on every triangle of every level of the tree.
void Grow(Bounds& box, const Bounds& other) {
  box.min = glm::min(glm::min(box.min, other.min), other.max);
  box.max = glm::max(glm::max(box.max, other.min), other.max);
}

// The cell along one axis of a centre given in cells from the grid's low corner; a coordinate that is
// not a number or not finite goes to an end.
std::uint32_t Cell(float at) {
  if (!(at > 0)) return 0;
  return at < static_cast<float>(kCellsPerSide - 1) ? static_cast<std::uint32_t>(at) : kCellsPerSide - 1;
}

// The bits of a cell number, two zeros after each, so that three axes interleave into one code.
std::uint32_t Spread(std::uint32_t v) {
  v = (v | (v << 16)) & 0x030000FFu;
  v = (v | (v << 8)) & 0x0300F00Fu;
  v = (v | (v << 4)) & 0x030C30C3u;
  v = (v | (v << 2)) & 0x09249249u;
  return v;
}

// Sorts the codes and the triangle numbers with them, a cell's digit at a time; equal codes keep
// their order, so the tree depends on the mesh alone.
void RadixSort(std::vector<std::uint32_t>& codes, std::vector<std::uint32_t>& order) {
  std::vector<std::uint32_t> sortedCodes(codes.size()), sortedOrder(order.size());
  for (int shift = 0; shift < 3 * kCellBits; shift += kCellBits) {
    std::array<std::uint32_t, kCellsPerSide + 1> start{};
    for (std::uint32_t code : codes) ++start[((code >> shift) & (kCellsPerSide - 1)) + 1];
    if (start[((codes.front() >> shift) & (kCellsPerSide - 1)) + 1] == codes.size()) continue;  // one digit throughout
    std::partial_sum(start.begin(), start.end(), start.begin());
    for (size_t i = 0; i < codes.size(); ++i) {
      const std::uint32_t at = start[(codes[i] >> shift) & (kCellsPerSide - 1)]++;
      sortedCodes[at] = codes[i];
      sortedOrder[at] = order[i];
    }
    codes.swap(sortedCodes);
    order.swap(sortedOrder);
  }
}

// Where a sorted run of codes splits: at the highest bit in which its ends differ, so each side is
// one cell of the grid halved; at the middle when all of it is in one cell.
std::uint32_t SplitAt(const std::uint32_t* codes, std::uint32_t count) {
  const std::uint32_t ends = codes[0] ^ codes[count - 1];
  if (ends == 0) return count / 2;
  const std::uint32_t bit = std::bit_floor(ends);
  return static_cast<std::uint32_t>(
      std::partition_point(codes, codes + count, [bit](std::uint32_t code) { return (code & bit) == 0; }) - codes);
}

glm::vec3 Corner(const MeshData& mesh, std::uint32_t triangle, int corner) {
  return mesh.vertices[mesh.indices[3 * triangle + static_cast<std::uint32_t>(corner)]];
}

glm::vec3 FaceNormal(const MeshData& mesh, std::uint32_t triangle) {
  const glm::vec3 a = Corner(mesh, triangle, 0);
  return glm::cross(Corner(mesh, triangle, 1) - a, Corner(mesh, triangle, 2) - a);
}

// Where the line crosses the triangle, for t in [0, maxT].
bool Crosses(const MeshData& mesh, std::uint32_t triangle, const glm::vec3& origin, const glm::vec3& direction,
             float maxT, float& t) {
  // Möller–Trumbore, accepting either winding
  const glm::vec3 a = Corner(mesh, triangle, 0);
  const glm::vec3 edge1 = Corner(mesh, triangle, 1) - a;
  const glm::vec3 edge2 = Corner(mesh, triangle, 2) - a;
  const glm::vec3 p = glm::cross(direction, edge2);
  const float det = glm::dot(edge1, p);
  if (std::abs(det) < kParallelEpsilon) return false;
  const float inverse = 1.0f / det;
  const glm::vec3 s = origin - a;
  const float u = glm::dot(s, p) * inverse;
  if (!(u >= 0 && u <= 1)) return false;  // written so that NaN fails too
  const glm::vec3 q = glm::cross(s, edge1);
  const float v = glm::dot(direction, q) * inverse;
  if (!(v >= 0 && u + v <= 1)) return false;
  const float distance = glm::dot(edge2, q) * inverse;
  if (!(distance >= 0 && distance <= maxT)) return false;
  t = distance;
  return true;
}

SharedTrees& Trees() {
  static SharedTrees trees;
  return trees;
}

}  // namespace

std::shared_ptr<const TriangleBvh> TriangleBvh::Shared(std::shared_ptr<const MeshData> mesh) {
  if (!mesh) return nullptr;
  SharedTrees& shared = Trees();
  // Held through the build as well, so two threads asking for the same mesh cannot each make a
  // tree.
  std::lock_guard lock(shared.mutex);
  std::weak_ptr<const TriangleBvh>& entry = shared.trees[mesh.get()];
  if (std::shared_ptr<const TriangleBvh> tree = entry.lock()) return tree;
  auto tree = std::make_shared<TriangleBvh>(*mesh);
  // mesh_ is a plain pointer to this same mesh; owning it here keeps that pointer valid for the
  // tree's lifetime.
  tree->owner_ = std::move(mesh);
  entry = tree;
  // The entry is filled before the sweep, which would otherwise drop it as expired. The sweep may
  // erase other entries, but the tree to return is held separately.
  if (shared.trees.size() >= shared.pruneAt) shared.PruneExpired();
  return tree;
}

TriangleBvh::TriangleBvh(const MeshData& mesh) : mesh_(&mesh) {
  const auto triangles = static_cast<std::uint32_t>(mesh.TriangleCount());
  if (triangles == 0) return;
  const std::vector<std::uint32_t> codes = SortByCell();
  nodes_.reserve(triangles);  // about three nodes for every four triangles
  Build(0, triangles, codes, 0);
  const Bounds& root = nodes_.front().bounds;
  const glm::vec3 reach = glm::max(glm::abs(root.min), glm::abs(root.max));
  scale_ = std::max({reach.x, reach.y, reach.z});
}

// Fills order_ with the triangles sorted by the grid cell of their centres along a Z-order curve,
// so that each cell of any size is one run; gives the cells' codes in that order.
std::vector<std::uint32_t> TriangleBvh::SortByCell() {
  const auto triangles = static_cast<std::uint32_t>(mesh_->TriangleCount());
  std::vector<glm::vec3> centres(triangles);
  Bounds around;
  for (std::uint32_t i = 0; i < triangles; ++i) {
    centres[i] = (Corner(*mesh_, i, 0) + Corner(*mesh_, i, 1) + Corner(*mesh_, i, 2)) / 3.0f;
    around.Encapsulate(centres[i]);
  }
  // cubic cells, so a thin mesh is cut across its breadth before its depth
  const glm::vec3 size = around.Size();
  const float longest = std::max({size.x, size.y, size.z});
  const float perCell = longest > 0 ? static_cast<float>(kCellsPerSide) / longest : 0.0f;
  std::vector<std::uint32_t> codes(triangles);
  for (std::uint32_t i = 0; i < triangles; ++i) {
    const glm::vec3 cell = (centres[i] - around.min) * perCell;
    codes[i] = Spread(Cell(cell.x)) | Spread(Cell(cell.y)) << 1 | Spread(Cell(cell.z)) << 2;
  }
  order_.resize(triangles);
  std::iota(order_.begin(), order_.end(), 0u);
  RadixSort(codes, order_);
  return codes;
}

Bounds TriangleBvh::TriangleBounds(std::uint32_t triangle) const {
  Bounds b;
  for (int c = 0; c < 3; ++c) b.Encapsulate(Corner(*mesh_, triangle, c));
  return b;
}

// Each node's box is its children's, so every triangle's corners are read once.
std::uint32_t TriangleBvh::Build(std::uint32_t first, std::uint32_t count, const std::vector<std::uint32_t>& codes,
                                 int depth) {
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  nodes_.push_back({});
  if (count <= kLeafSize || depth == kMaxDepth) {
    Bounds bounds = TriangleBounds(order_[first]);
    for (std::uint32_t i = first + 1; i < first + count; ++i) Grow(bounds, TriangleBounds(order_[i]));
    nodes_[index] = {bounds, first, count};
    return index;
  }
  const std::uint32_t half = SplitAt(codes.data() + first, count);
  Build(first, half, codes, depth + 1);
  const std::uint32_t right = Build(first + half, count - half, codes, depth + 1);
  Node& node = nodes_[index];
  node.bounds = nodes_[index + 1].bounds;
  Grow(node.bounds, nodes_[right].bounds);
  node.first = right;
  return index;
}

// A ray's constants for the box tests. Each box is widened by a slack well above the rounding of
// the triangle and box tests, so no box turns away a ray that crosses one of its triangles.
struct TriangleBvh::Line {
  glm::vec3 inverse;   // of the direction; infinite along an axis it does not move on
  glm::vec3 fromLow;   // the origin moved by the slack: the low sides of a box come that much nearer
  glm::vec3 fromHigh;  // and the high sides that much farther
  Line(const glm::vec3& origin, const glm::vec3& direction, float scale) {
    const glm::vec3 reach = glm::abs(origin);
    const float slack = kSlack * (scale + std::max({reach.x, reach.y, reach.z}));
    for (int axis = 0; axis < 3; ++axis) {
      const float d = direction[axis];
      inverse[axis] = d != 0 ? 1.0f / d : std::copysign(std::numeric_limits<float>::infinity(), d);
    }
    fromLow = origin + slack;
    fromHigh = origin - slack;
  }
  // Whether the widened box meets the line for some t in [0, reach], and from where. A limit that is
  // not a number (the line runs in the plane of a side) limits nothing.
  bool Enters(const Bounds& box, float reach, float& enter) const {
    const glm::vec3 low = (box.min - fromLow) * inverse;
    const glm::vec3 high = (box.max - fromHigh) * inverse;
    float from = 0, to = reach;
    for (int axis = 0; axis < 3; ++axis) {
      from = std::max(from, std::min(low[axis], high[axis]));
      to = std::min(to, std::max(high[axis], low[axis]));
    }
    enter = from;
    return from <= to;
  }
};

bool TriangleBvh::Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxT, float& t,
                            glm::vec3& faceNormal) const {
  if (nodes_.empty()) return false;
  const Line line(origin, direction, scale_);
  bool found = false;
  float best = maxT;
  std::uint32_t bestTriangle = 0;
  struct Entry {
    std::uint32_t node;
    float enter;
  };
  Entry stack[kMaxDepth + 2];
  int top = 0;
  float enter = 0;
  if (line.Enters(nodes_.front().bounds, best, enter)) stack[top++] = {0, enter};
  while (top > 0) {
    const Entry entry = stack[--top];
    if (entry.enter > best) continue;  // a nearer triangle was found since it was put here
    const Node& node = nodes_[entry.node];
    if (node.count > 0) {
      for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
        float distance = 0;
        const std::uint32_t triangle = order_[i];
        if (Crosses(*mesh_, triangle, origin, direction, best, distance) &&
            (!found || distance < best || triangle < bestTriangle)) {
          found = true;
          best = distance;
          bestTriangle = triangle;
        }
      }
      continue;
    }
    // the nearer child is visited first, so the farther one is mostly turned away by what it found
    float leftEnter = 0, rightEnter = 0;
    const bool left = line.Enters(nodes_[entry.node + 1].bounds, best, leftEnter);
    const bool right = line.Enters(nodes_[node.first].bounds, best, rightEnter);
    const Entry leftEntry{entry.node + 1, leftEnter}, rightEntry{node.first, rightEnter};
    if (left && right) {
      const bool leftFirst = leftEnter <= rightEnter;
      stack[top++] = leftFirst ? rightEntry : leftEntry;
      stack[top++] = leftFirst ? leftEntry : rightEntry;
    } else if (left) {
      stack[top++] = leftEntry;
    } else if (right) {
      stack[top++] = rightEntry;
    }
  }
  if (!found) return false;
  t = best;
  faceNormal = FaceNormal(*mesh_, bestTriangle);
  return true;
}

bool TriangleBvh::IntersectEach(const MeshData& mesh, const glm::vec3& origin, const glm::vec3& direction, float maxT,
                                float& t, glm::vec3& faceNormal) {
  bool found = false;
  float best = maxT;
  std::uint32_t bestTriangle = 0;
  const auto triangles = static_cast<std::uint32_t>(mesh.TriangleCount());
  for (std::uint32_t triangle = 0; triangle < triangles; ++triangle) {
    float distance = 0;
    if (Crosses(mesh, triangle, origin, direction, best, distance) && (!found || distance < best)) {
      found = true;
      best = distance;
      bestTriangle = triangle;
    }
  }
  if (!found) return false;
  t = best;
  faceNormal = FaceNormal(mesh, bestTriangle);
  return true;
}

}  // namespace engine
