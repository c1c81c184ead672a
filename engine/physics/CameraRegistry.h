#pragma once
#include "engine/core/EnabledRegistry.h"

namespace engine {

class Camera;

// The cameras that are enabled on active objects, in the order they were enabled.
class CameraRegistry final : public EnabledRegistry<Camera> {
 public:
  using EnabledRegistry::EnabledRegistry;

  // The first camera tagged "MainCamera", else the first camera; null when there is none.
  Camera* Main() const;
};

}  // namespace engine
