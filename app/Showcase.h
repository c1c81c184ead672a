#pragma once
#include "engine/core/Engine.h"

namespace engine {
class GameObject;
}

namespace app {

// A developer scene that shows the engine's pieces working together: a lit, textured pop-it toy
// turning slowly, a UI panel whose button pops (a sound and a burst of particles), and a clip
// animation. Made in the active scene of the engine.
class Showcase {
 public:
  static void Build(engine::Engine& engine);

 private:
  static void AddCamera();
  static void AddToy();
  static engine::GameObject* AddCanvas();
  static void AddPanel(engine::Engine& engine, engine::GameObject& canvas);
};

}  // namespace app
