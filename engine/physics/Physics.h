#pragma once
#include <limits>

#include "engine/physics/Ray.h"

namespace engine {

struct RaycastHit;

// Static face of the current engine's physics world.
class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kAllLayers = ~0;
  // Every layer but the one set aside for objects that rays should pass through.
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest collider the ray enters within maxDistance (unlimited by default).
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers);
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
