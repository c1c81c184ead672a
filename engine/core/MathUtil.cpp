/*
 * Converts between Euler degrees and quaternions and compares angles and vectors. EulerToQuat and
 * QuatToEuler rely on the same axis order, so changing one means changing the other.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::quat MathUtil::EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 MathUtil::QuatToEuler(const glm::quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  auto at = [&](int row, int col) { return m[col][row]; };  // glm is column-major
  // Rounding can push the sine just past 1, where asin would return NaN.
  const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  // Near x = 90 or 270 degrees the cosine of x vanishes, and y and z can no longer be told apart.
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {  // gimbal lock: fold the roll into y
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0;
  }
  const glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  return {NormalizeAngle(deg.x), NormalizeAngle(deg.y), NormalizeAngle(deg.z)};
}

float MathUtil::NormalizeAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  // Catches a tiny negative that rounds up to 360 itself; -90 simply becomes 270.
  if (a >= 360.0f - 1e-4f) a = 0;
  return a;
}

// From 350 to 10 the raw difference is -340, which becomes 20.
float MathUtil::DeltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

bool MathUtil::Approximately(float a, float b, float epsilon) { return std::abs(a - b) <= epsilon; }

float MathUtil::Angle(const glm::vec3& a, const glm::vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-12f || lb < 1e-12f) return 0;
  const float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
  return glm::degrees(std::acos(c));
}

}  // namespace engine
