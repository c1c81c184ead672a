#pragma once
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderStats.h"

namespace engine {

// Draws frames. The window uses the OpenGL one, headless runs the null one; game code only ever
// fills a RenderFrame.
class IRenderer {
 public:
  virtual ~IRenderer() = default;
  virtual std::string_view Name() const = 0;
  virtual void Render(const RenderFrame& frame) = 0;
  // The pixels of the last rendered frame; false (and why) when this renderer has none.
  virtual bool ReadPixels(Image& out, std::string& error) = 0;
  // Draws the frame at its own size into pixels of its own, leaving the screen as it was: a
  // picture of a screen larger than the window. False (and why) when this renderer has none.
  virtual bool RenderToImage(const RenderFrame& frame, Image& out, std::string& error) = 0;
  virtual const RenderStats& Stats() const = 0;
};

}  // namespace engine
