#include "engine/physics/CameraRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Camera.h"

namespace engine {

void CameraRegistry::Add(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void CameraRegistry::Remove(Camera& camera) { std::erase(cameras_, &camera); }

Camera* CameraRegistry::Main() const {
  for (Camera* camera : cameras_)
    if (camera->GetGameObject().Tag() == Camera::kMainCameraTag && !camera->GetGameObject().IsPendingDestroy())
      return camera;
  for (Camera* camera : cameras_)
    if (!camera->GetGameObject().IsPendingDestroy()) return camera;
  return nullptr;
}

}  // namespace engine
