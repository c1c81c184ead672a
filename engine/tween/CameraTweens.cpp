/*
 * Builds camera tweens by giving Tweens::To a getter, a setter, the target value and the duration.
 * The lambdas capture nothing and receive the camera as an argument.
 */
#include "engine/tween/CameraTweens.h"

#include "engine/physics/Camera.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween CameraTweens::FieldOfView(Camera& camera, float degrees, float duration) {
  return Tweens::To(
      camera, [](Camera& c) { return c.FieldOfView(); }, [](Camera& c, const float& v) { c.SetFieldOfView(v); },
      degrees, duration);
}

Tween CameraTweens::BackgroundColor(Camera& camera, const Color& to, float duration) {
  return Tweens::To(
      camera, [](Camera& c) { return c.BackgroundColor(); },
      [](Camera& c, const Color& v) { c.SetBackgroundColor(v); }, to, duration);
}

}  // namespace engine
