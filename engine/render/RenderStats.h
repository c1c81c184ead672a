#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

struct RenderFrame;

// What a renderer was given in its last frame, and how many frames it drew.
struct RenderStats {
  std::int64_t frames = 0;
  size_t meshDraws = 0;
  size_t triangles = 0;
  size_t billboards = 0;
  size_t uiQuads = 0;
  size_t textQuads = 0;
  size_t uiBatches = 0;

  // Counts one more frame and what it holds.
  void Record(const RenderFrame& frame);
};

}  // namespace engine
