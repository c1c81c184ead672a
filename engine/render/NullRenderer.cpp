/*
 * Records statistics for each frame and draws nothing; RenderToImage still counts its frame before
 * failing with ReadPixels' reason.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::Render(const RenderFrame& frame) { stats_.Record(frame); }

bool NullRenderer::ReadPixels(Image&, std::string& error) {
  error = "the null renderer draws no pixels (screenshots need the window)";
  return false;
}

bool NullRenderer::RenderToImage(const RenderFrame& frame, Image& out, std::string& error) {
  Render(frame);
  return ReadPixels(out, error);
}

}  // namespace engine
