#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/MeshData.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A bounding-volume tree over a mesh's triangles, so a ray visits only the few triangles near
// its path. The mesh must be valid (MeshData::Validate) and must outlive the tree.
class TriangleBvh {
 public:
  TriangleBvh() = default;
  explicit TriangleBvh(const MeshData& mesh);
  // The one tree of a shared mesh: built on the first call, then handed to every caller that holds
  // the same mesh while any of them keeps it. The tree keeps its mesh alive. Null for no mesh.
  static std::shared_ptr<const TriangleBvh> Shared(std::shared_ptr<const MeshData> mesh);

  const Bounds& RootBounds() const { return nodes_.empty() ? empty_ : nodes_.front().bounds; }
  // Nearest crossing of the line origin + t·direction with a triangle (either face) for t in
  // [0, maxT]; gives t and the triangle's unnormalised face normal. Of triangles crossed at the same
  // t, the first in the mesh's order: the answer is that of testing every triangle in turn, whatever
  // the shape of the tree.
  bool Intersect(const glm::vec3& origin, const glm::vec3& direction, float maxT, float& t,
                 glm::vec3& faceNormal) const;
  // The same answer without a tree, by testing each triangle of a valid mesh: cheaper than building
  // a tree for the first few rays that reach a mesh.
  static bool IntersectEach(const MeshData& mesh, const glm::vec3& origin, const glm::vec3& direction, float maxT,
                            float& t, glm::vec3& faceNormal);

 private:
  struct Node {
    Bounds bounds;
    std::uint32_t first = 0;  // leaf: first entry in order_; inner: index of the right child
    std::uint32_t count = 0;  // leaf: number of triangles; inner: 0 (the left child follows)
  };
  struct Line;
  std::uint32_t Build(std::uint32_t first, std::uint32_t count, const std::vector<std::uint32_t>& codes, int depth);
  std::vector<std::uint32_t> SortByCell();
  Bounds TriangleBounds(std::uint32_t triangle) const;

  const MeshData* mesh_ = nullptr;
  std::shared_ptr<const MeshData> owner_;  // set for shared trees
  std::vector<Node> nodes_;
  std::vector<std::uint32_t> order_;  // triangle numbers, grouped by leaf
  float scale_ = 0;                   // the largest coordinate of the root box, for the rays' slack
  Bounds empty_;
};

}  // namespace engine
