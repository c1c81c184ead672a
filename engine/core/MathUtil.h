#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Rotation helpers in the engine's convention: Euler angles in degrees, applied z, then x, then y.
class MathUtil {
 public:
  static glm::quat EulerToQuat(const glm::vec3& degrees);
  // Angles in [0, 360) on every axis.
  static glm::vec3 QuatToEuler(const glm::quat& rotation);
  static float NormalizeAngle(float degrees);      // into [0, 360)
  static float DeltaAngle(float from, float to);   // shortest signed difference in (-180, 180]
  static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
  static bool Approximately(float a, float b, float epsilon = 1e-5f);
  static glm::vec3 Forward(const glm::quat& q) { return q * glm::vec3(0, 0, 1); }
  static glm::vec3 Up(const glm::quat& q) { return q * glm::vec3(0, 1, 0); }
  static glm::vec3 Right(const glm::quat& q) { return q * glm::vec3(1, 0, 0); }
  // Angle in degrees (0..180) between two vectors; 0 when either is zero.
  static float Angle(const glm::vec3& a, const glm::vec3& b);
};

}  // namespace engine
