/*
 * Adds up frame time and sets the object's rotation from a sine of it.
 */
#include "app/Spinner.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace app {

float Spinner::Angle() const {
  constexpr double kTwoPi = 6.283185307179586;
  // With the defaults, 1.5 seconds is a quarter of the period and gives the full 40 degrees.
  return amplitude_ * static_cast<float>(std::sin(kTwoPi * elapsed_ / period_));
}

void Spinner::Update() {
  elapsed_ += engine::Time::DeltaTime();
  GetTransform().SetLocalEulerAngles({tilt_, Angle(), 0});
}

}  // namespace app
