#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace app {

// The showcase toy's look, made in code so it needs no files: a pop-it toy and its rainbow skin.
class ShowcaseArt {
 public:
  // A rounded silicone slab with a grid of domed bubbles on its front.
  static std::shared_ptr<engine::Mesh> PopItToy(int bubblesPerSide = 4);
  // Rainbow bands from bottom to top, the classic pop-it colouring.
  static std::shared_ptr<engine::Texture> RainbowSkin();
};

}  // namespace app
