#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/PropertyTween.h"

namespace engine {

// Euler angles in degrees. The shortest mode brings every axis into 0..360 and turns it the other way
// round when the change is more than half a turn; Beyond360 turns by the raw difference.
class RotationTween final : public PropertyTween<glm::vec3> {
 public:
  using Getter = std::function<glm::vec3(Object*)>;
  using Setter = std::function<void(Object*, const glm::vec3&)>;
  RotationTween(ObjectHandle targetHandle, Getter get, Setter set, const glm::vec3& end, float passDuration,
                RotateMode mode);

 protected:
  void ComputeChange() override;

 private:
  RotateMode mode_;
};

}  // namespace engine
