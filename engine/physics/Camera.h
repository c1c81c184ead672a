#pragma once
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/physics/Ray.h"

namespace engine {

// A perspective camera looking along its object's forward axis (+z). It fills the whole screen:
// its aspect ratio is the screen's. Screen points are pixels with the origin at the bottom-left;
// their z is the depth in front of the camera, measured along its forward axis.
class Camera final : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  ~Camera() override;

  // The first enabled camera tagged "MainCamera", or else the first enabled camera; may be null.
  static Camera* Main();
  static const std::vector<Camera*>& AllCameras();

  float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees);                  // kept within [1e-3, 179]
  float NearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance);
  float FarClipPlane() const { return far_; }
  void SetFarClipPlane(float distance);
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& color) { background_ = color; }

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;  // width / height; 1 when the screen has no size yet

  // World to camera space: x right, y up, z forward (scale of the camera object is ignored).
  glm::mat4 ViewMatrix() const;
  // Camera space to OpenGL clip space (depth −1 at the near plane, +1 at the far plane).
  glm::mat4 ProjectionMatrix() const;

  // The ray from the near plane through the screen point, away from the camera.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  // (pixel x, pixel y, depth along the forward axis); points behind the camera get a negative depth.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The world point under pixel (x, y) at depth z in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

  // The authored fields, declared once; the field of view and the background can be animated.
  static const FieldTable<Camera>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 ScreenToNdc(const glm::vec2& screen) const;
  float TanHalfFov() const;

  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  Color background_{0.19f, 0.3f, 0.47f, 1};
  bool registered_ = false;
};

}  // namespace engine
