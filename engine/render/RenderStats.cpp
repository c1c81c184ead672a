/*
 * Overwrites the sizes with those of the given frame while the frame counter accumulates; the UI
 * figures cover the top layer, not uiBehind.
 */
#include "engine/render/RenderStats.h"

#include "engine/render/RenderFrame.h"

namespace engine {

void RenderStats::Record(const RenderFrame& frame) {
  ++frames;
  meshDraws = frame.meshes.Count();
  triangles = 0;
  for (const MeshDrawItem& item : frame.meshes.Items()) triangles += item.TriangleCount();
  billboards = frame.billboards.Count();
  uiQuads = frame.ui.QuadCount();
  textQuads = frame.ui.TextQuadCount();
  uiBatches = frame.ui.Batches().size();
}

}  // namespace engine
