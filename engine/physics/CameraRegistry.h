#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Camera;

// The cameras that are enabled on active objects, in the order they were enabled.
class CameraRegistry final : public EngineService {
 public:
  explicit CameraRegistry(Engine&) {}

  void Add(Camera& camera);
  void Remove(Camera& camera);
  const std::vector<Camera*>& All() const { return cameras_; }
  // The first camera tagged "MainCamera", else the first camera; null when there is none.
  Camera* Main() const;

 private:
  std::vector<Camera*> cameras_;
};

}  // namespace engine
