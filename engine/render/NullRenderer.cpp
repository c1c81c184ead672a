#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::Render(const RenderFrame& frame) {
  ++stats_.frames;
  stats_.meshDraws = frame.meshes.Count();
  stats_.triangles = 0;
  for (const MeshDrawItem& item : frame.meshes.Items()) stats_.triangles += item.mesh->TriangleCount();
  stats_.billboards = frame.billboards.Count();
  stats_.uiQuads = frame.ui.QuadCount();
  stats_.textQuads = frame.ui.TextQuadCount();
  stats_.uiBatches = frame.ui.Batches().size();
}

bool NullRenderer::ReadPixels(Image&, std::string& error) {
  error = "the null renderer draws no pixels (screenshots need the window)";
  return false;
}

}  // namespace engine
