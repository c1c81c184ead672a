#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace app {

// The showcase's look, made in code so it needs no files: a pop-it toy and its rainbow skin, and a
// rounded panel sprite for 9-slicing.
class ShowcaseArt {
 public:
  // A rounded silicone slab with a grid of domed bubbles on its front.
  static std::shared_ptr<engine::Mesh> PopItToy(int bubblesPerSide = 4);
  // Rainbow bands from bottom to top, the classic pop-it colouring.
  static std::shared_ptr<engine::Texture> RainbowSkin();
  // White rounded rectangle with soft edges; its corners are the 9-slice border.
  static std::shared_ptr<engine::Sprite> RoundedPanel();
};

}  // namespace app
