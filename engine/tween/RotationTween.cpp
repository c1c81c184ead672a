/*
 * Works out the per-axis change in degrees that the base class scales by progress, either raw or
 * along the shorter way round.
 */
#include "engine/tween/RotationTween.h"

#include "engine/core/MathUtil.h"

namespace engine {

RotationTween::RotationTween(ObjectHandle targetHandle, Getter get, Setter set, const glm::vec3& end,
                             float passDuration, RotateMode mode)
    : PropertyTween(targetHandle, std::move(get), std::move(set), end, passDuration), mode_(mode) {}

void RotationTween::ComputeChange() {
  if (mode_ == RotateMode::Beyond360) {
    change_ = end_ - start_;
    return;
  }
  // From 350 to 10 the difference is -340, which becomes +20; exactly half a turn keeps its sign.
  for (int axis = 0; axis < 3; ++axis) {
    float change = MathUtil::NormalizeAngle(end_[axis]) - MathUtil::NormalizeAngle(start_[axis]);
    if (change > 180) change -= 360;
    if (change < -180) change += 360;
    change_[axis] = change;
  }
}

}  // namespace engine
