#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace app {

// Rocks its object about the y axis (amplitude degrees either way, one swing every period seconds)
// with a fixed tilt, so the front and the rims of a toy both come into the light.
class Spinner : public engine::Component {
 public:
  void SetSwing(float amplitude, float period) { amplitude_ = amplitude, period_ = period; }
  void SetTilt(float degrees) { tilt_ = degrees; }
  float Angle() const;

 protected:
  void Update() override;

 private:
  float amplitude_ = 40;
  float period_ = 6;
  float tilt_ = -20;
  double elapsed_ = 0;
};

}  // namespace app
