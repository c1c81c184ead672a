/*
 * Picks the main camera in two passes over the enabled ones, tagged cameras first, skipping
 * objects that are waiting to be destroyed.
 */
#include "engine/physics/CameraRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Camera.h"

namespace engine {

Camera* CameraRegistry::Main() const {
  for (Camera* camera : All())
    if (camera->GetGameObject().Tag() == Camera::kMainCameraTag && !camera->GetGameObject().IsPendingDestroy())
      return camera;
  for (Camera* camera : All())
    if (!camera->GetGameObject().IsPendingDestroy()) return camera;
  return nullptr;
}

}  // namespace engine
