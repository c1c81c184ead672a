#pragma once
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What a pooled flying object asks of the collect flights: send items from a source to an
// on-screen target, reporting the share landed (1 when the last lands, 0 when a flight stops
// because its source or target went away).
class ICollectController {
 public:
  virtual ~ICollectController() = default;
  virtual void ResourceFlightWorldToUi(engine::Transform& from, engine::GameObject& to, int itemCount,
                                       std::function<void(float)> onAnimProgress) = 0;
};
