#include "engine/physics/TriangleBvh.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>
#include <unordered_map>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr std::uint32_t kLeafSize = 4;
// Triangles seen almost edge-on are missed rather than hit at a wild distance.
constexpr float kParallelEpsilon = 1e-12f;

// Trees by mesh address. While a tree lives its mesh does too, so a live entry's address cannot
// have been reused by another mesh; an expired entry is simply rebuilt.
struct SharedTrees {
  std::mutex mutex;
  std::unordered_map<const MeshData*, std::weak_ptr<const TriangleBvh>> trees;
  size_t pruneAt = 64;

  void PruneExpired() {
    std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
    pruneAt = std::max<size_t>(64, 2 * trees.size());
  }
};

// Bounds::Encapsulate for a box that holds something already, as a triangle's always does: the
// same corners, without its tests for an empty box on every triangle of every level of the tree.
void Grow(Bounds& box, const Bounds& other) {
  box.min = glm::min(glm::min(box.min, other.min), other.max);
  box.max = glm::max(glm::max(box.max, other.min), other.max);
}

SharedTrees& Trees() {
  static SharedTrees trees;
  return trees;
}

}  // namespace

std::shared_ptr<const TriangleBvh> TriangleBvh::Shared(std::shared_ptr<const MeshData> mesh) {
  if (!mesh) return nullptr;
  SharedTrees& shared = Trees();
  std::lock_guard lock(shared.mutex);
  std::weak_ptr<const TriangleBvh>& entry = shared.trees[mesh.get()];
  if (std::shared_ptr<const TriangleBvh> tree = entry.lock()) return tree;
  auto tree = std::make_shared<TriangleBvh>(*mesh);
  tree->owner_ = std::move(mesh);
  entry = tree;
  if (shared.trees.size() >= shared.pruneAt) shared.PruneExpired();
  return tree;
}

TriangleBvh::TriangleBvh(const MeshData& mesh) : mesh_(&mesh) {
  const auto triangles = static_cast<std::uint32_t>(mesh.TriangleCount());
  if (triangles == 0) return;
  order_.resize(triangles);
  std::iota(order_.begin(), order_.end(), 0u);
  // each triangle's box and centre once: every level of the tree visits every triangle again
  Extents extents(triangles);
  for (std::uint32_t i = 0; i < triangles; ++i) {
    const glm::vec3 centroid = (Corner(i, 0) + Corner(i, 1) + Corner(i, 2)) / 3.0f;
    for (int axis = 0; axis < 3; ++axis) extents.centres[axis][i] = centroid[axis];
    extents.bounds[i] = TriangleBounds(i);
  }
  nodes_.reserve(2 * triangles / kLeafSize + 1);
  Build(0, triangles, extents);
}

glm::vec3 TriangleBvh::Corner(std::uint32_t triangle, int corner) const {
  return mesh_->vertices[mesh_->indices[3 * triangle + static_cast<std::uint32_t>(corner)]];
}

Bounds TriangleBvh::TriangleBounds(std::uint32_t triangle) const {
  Bounds b;
  for (int c = 0; c < 3; ++c) b.Encapsulate(Corner(triangle, c));
  return b;
}

std::uint32_t TriangleBvh::Build(std::uint32_t first, std::uint32_t count, const Extents& extents) {
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  nodes_.push_back({});
  Bounds bounds = extents.bounds[order_[first]];
  for (std::uint32_t i = first + 1; i < first + count; ++i) Grow(bounds, extents.bounds[order_[i]]);
  nodes_[index].bounds = bounds;
  if (count <= kLeafSize) {
    nodes_[index].first = first;
    nodes_[index].count = count;
    return index;
  }
  // split at the median along the longest side of the box
  const glm::vec3 size = bounds.Size();
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  const std::uint32_t half = count / 2;
  auto begin = order_.begin() + first;
  const float* centres = extents.centres[axis].data();
  std::nth_element(begin, begin + half, begin + count,
                   [centres](std::uint32_t a, std::uint32_t b) { return centres[a] < centres[b]; });
  Build(first, half, extents);
  const std::uint32_t right = Build(first + half, count - half, extents);
  nodes_[index].first = right;
  return index;
}

bool TriangleBvh::IntersectTriangle(std::uint32_t triangle, const glm::vec3& origin, const glm::vec3& direction,
                                    float maxT, float& t) const {
  // Möller–Trumbore, accepting either winding
  const glm::vec3 a = Corner(triangle, 0);
  const glm::vec3 edge1 = Corner(triangle, 1) - a;
  const glm::vec3 edge2 = Corner(triangle, 2) - a;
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

bool TriangleBvh::Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxT, float& t,
                            glm::vec3& faceNormal) const {
  if (nodes_.empty()) return false;
  bool found = false;
  float best = maxT;
  std::uint32_t bestTriangle = 0;
  std::uint32_t stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes_[stack[--top]];
    float enter = 0, leave = 0;
    if (!node.bounds.IntersectLine(origin, direction, 0, best, enter, leave)) continue;
    if (node.count > 0) {
      for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
        float distance = 0;
        if (IntersectTriangle(order_[i], origin, direction, best, distance)) {
          found = true;
          best = distance;
          bestTriangle = order_[i];
        }
      }
      continue;
    }
    const auto self = static_cast<std::uint32_t>(&node - nodes_.data());
    stack[top++] = node.first;  // right child
    stack[top++] = self + 1;    // left child, visited first
  }
  if (!found) return false;
  t = best;
  faceNormal = glm::cross(Corner(bestTriangle, 1) - Corner(bestTriangle, 0), Corner(bestTriangle, 2) - Corner(bestTriangle, 0));
  return true;
}

}  // namespace engine
