/*
 * Checks triangle geometry for consistency and returns the first problem as text, comparing the
 * array sizes before walking the indices.
 */
#include "engine/core/MeshData.h"

namespace engine {

std::string MeshData::Validate() const {
  if (indices.size() % 3 != 0)
    return "indices hold " + std::to_string(indices.size()) + " entries, not a multiple of 3";
  if (!normals.empty() && normals.size() != vertices.size())
    return "normals hold " + std::to_string(normals.size()) + " entries for " + std::to_string(vertices.size()) +
           " vertices";
  if (!uvs.empty() && uvs.size() != vertices.size())
    return "uvs hold " + std::to_string(uvs.size()) + " entries for " + std::to_string(vertices.size()) + " vertices";
  // With 8 vertices the valid indices are 0 to 7, so 8 already fails; with no vertices, any index
  // does.
  for (size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] >= vertices.size())
      return "indices[" + std::to_string(i) + "] is " + std::to_string(indices[i]) + ", past the last of " +
             std::to_string(vertices.size()) + " vertices";
  }
  return {};
}

}  // namespace engine
