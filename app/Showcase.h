#pragma once
#include "engine/core/Engine.h"

namespace app {

// A developer scene that shows the engine's pieces working together: a lit, textured toy turning
// slowly, a UI panel with a button, particles and an animated clip.
class Showcase {
 public:
  explicit Showcase(engine::Engine& engine);
};

}  // namespace app
