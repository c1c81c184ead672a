#pragma once
#include "engine/render/IRenderer.h"

namespace engine {

// Draws nothing and counts what it was given: headless runs, tests and the CPU-side benchmark.
class NullRenderer final : public IRenderer {
 public:
  std::string_view Name() const override { return "null"; }
  void Render(const RenderFrame& frame) override;
  bool ReadPixels(Image& out, std::string& error) override;
  bool RenderToImage(const RenderFrame& frame, Image& out, std::string& error) override;
  const RenderStats& Stats() const override { return stats_; }

 private:
  RenderStats stats_;
};

}  // namespace engine
