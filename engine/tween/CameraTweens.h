#pragma once
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;

// Tweens of a camera; they target the camera component.
class CameraTweens {
 public:
  static Tween FieldOfView(Camera& camera, float degrees, float duration);
  static Tween BackgroundColor(Camera& camera, const Color& to, float duration);
};

}  // namespace engine
