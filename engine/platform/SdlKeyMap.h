#pragma once
#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace engine {

// SDL key symbols → the engine's key codes; KeyCode::None for keys the game has no use for.
class SdlKeyMap {
 public:
  static KeyCode FromSdl(SDL_Keycode key);
};

}  // namespace engine
