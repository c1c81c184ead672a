#pragma once
#include "engine/core/Engine.h"

namespace app {

// A developer scene that shows the engine's pieces working together: a lit, textured pop-it toy
// turning slowly, a UI panel whose button pops (a sound and a burst of particles), and a clip
// animation. Read from assets/Scenes/Showcase.json into the active scene of the engine.
class Showcase {
 public:
  static void Build(engine::Engine& engine);
};

}  // namespace app
