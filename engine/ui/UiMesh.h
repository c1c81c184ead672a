#pragma once
#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine::ui {

// One corner of a UI quad in the graphic's local space (pivot at the origin).
struct MeshVertex {
  glm::vec2 position{0};
  glm::vec2 uv{0};
  Color color;
};

// The quads a graphic draws, four corners each (bottom-left, top-left, top-right, bottom-right).
// Mesh modifiers rewrite the vertices in place.
struct UiMesh {
  using Quad = std::array<MeshVertex, 4>;
  std::vector<Quad> quads;

  void Clear() { quads.clear(); }
  void AddQuad(const Rect& rect, const Rect& uv, const Color& color) {
    quads.push_back({MeshVertex{{rect.x, rect.y}, {uv.x, uv.y}, color},
                     MeshVertex{{rect.x, rect.YMax()}, {uv.x, uv.YMax()}, color},
                     MeshVertex{{rect.XMax(), rect.YMax()}, {uv.XMax(), uv.YMax()}, color},
                     MeshVertex{{rect.XMax(), rect.y}, {uv.XMax(), uv.y}, color}});
  }
  template <class Visit>
  void ForEachVertex(Visit&& visit) {
    for (Quad& quad : quads)
      for (MeshVertex& v : quad) visit(v);
  }
};

}  // namespace engine::ui
