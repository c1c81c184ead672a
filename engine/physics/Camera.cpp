/*
 * Converts between world space, screen pixels and rays for a perspective camera, and keeps the
 * camera listed in the registry while it is enabled. The pixel conversions share one model:
 * ScreenToNdc maps pixels to -1..1, and TanHalfFov and Aspect scale that to the extent seen at
 * depth 1. A change to one conversion has to be matched in the others and in ProjectionMatrix, or
 * picking and drawing drift apart.
 */
#include "engine/physics/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/physics/CameraRegistry.h"

namespace engine {
namespace {

// Above zero because the tangent of half this angle is a divisor in WorldToScreenPoint; the upper
// limit stays below 180, where that tangent has no bound.
constexpr float kMinFieldOfView = 1e-3f;
constexpr float kMaxFieldOfView = 179;
constexpr float kMinNear = 1e-4f;
// Points this close to the camera's plane are taken as just in front of it, so nothing divides by zero.
constexpr float kMinDepth = 1e-6f;

}  // namespace

// The registry lists cameras by plain pointer, so one destroyed while still registered has to take
// itself out first.
Camera::~Camera() {
  if (registered_ && Engine::HasCurrent())
    if (auto* registry = Engine::Current().FindService<CameraRegistry>()) registry->Remove(*this);
}

Camera* Camera::Main() { return Engine::Current().Service<CameraRegistry>().Main(); }

const std::vector<Camera*>& Camera::AllCameras() { return Engine::Current().Service<CameraRegistry>().All(); }

void Camera::OnEnable() {
  Engine::Current().Service<CameraRegistry>().Add(*this);
  registered_ = true;
}

void Camera::OnDisable() {
  if (auto* registry = Engine::Current().FindService<CameraRegistry>()) registry->Remove(*this);
  registered_ = false;
}

void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView); }
void Camera::SetNearClipPlane(float distance) { near_ = std::max(distance, kMinNear); }
// Stored as given: ProjectionMatrix sorts out the order of the planes, so near and far can be set
// in either order.
void Camera::SetFarClipPlane(float distance) { far_ = distance; }

int Camera::PixelWidth() const { return Engine::Current().App().ScreenWidth(); }
int Camera::PixelHeight() const { return Engine::Current().App().ScreenHeight(); }

float Camera::Aspect() const {
  const int width = PixelWidth(), height = PixelHeight();
  return width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

float Camera::TanHalfFov() const { return std::tan(glm::radians(fieldOfView_) * 0.5f); }

// Moves the camera's position to the origin first, then turns back its rotation; the conjugate
// undoes the rotation only while the quaternion has unit length.
glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // camera space shares the world's handedness, so the view is the plain inverse of the placement
  return glm::mat4_cast(glm::conjugate(t.Rotation())) * glm::translate(glm::mat4(1), -t.Position());
}

glm::mat4 Camera::ProjectionMatrix() const {
  // Keeps the depth range from being empty or reversed: near 0.3 with far 0.1 projects with a far
  // plane of 0.3003.
  const float farPlane = std::max(far_, near_ * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), Aspect(), near_, farPlane);
}

// Pixel 0 maps to -1 and the full width to +1, so x = 600 on a screen 800 wide gives 0.5. A screen
// without a size counts as one pixel, which avoids dividing by zero.
glm::vec2 Camera::ScreenToNdc(const glm::vec2& screen) const {
  const float width = static_cast<float>(std::max(PixelWidth(), 1));
  const float height = static_cast<float>(std::max(PixelHeight(), 1));
  return {screen.x / width * 2 - 1, screen.y / height * 2 - 1};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec2 ndc = ScreenToNdc(screen);
  const float tanHalf = TanHalfFov();
  const glm::vec3 local(ndc.x * tanHalf * Aspect(), ndc.y * tanHalf, 1);
  const glm::vec3 direction = GetTransform().Rotation() * local;
  // The direction still has depth 1 here, so scaling it by near_ lands on the flat near plane; the
  // Ray constructor normalizes it only afterwards.
  return Ray(GetTransform().Position() + direction * near_, direction);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 view = glm::vec3(ViewMatrix() * glm::vec4(world, 1));
  const float depth = std::abs(view.z) < kMinDepth ? kMinDepth : view.z;
  const float tanHalf = TanHalfFov();
  const glm::vec2 ndc(view.x / (depth * tanHalf * Aspect()), view.y / (depth * tanHalf));
  return {(ndc.x + 1) * 0.5f * static_cast<float>(PixelWidth()), (ndc.y + 1) * 0.5f * static_cast<float>(PixelHeight()),
          view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec2 ndc = ScreenToNdc(glm::vec2(screen));
  const float tanHalf = TanHalfFov();
  // The offsets grow with depth, which is measured along the forward axis and not along the ray:
  // with a tangent of 1 and a square screen, the right edge at z = 5 gives x = 5.
  const glm::vec3 local(ndc.x * tanHalf * Aspect() * screen.z, ndc.y * tanHalf * screen.z, screen.z);
  return GetTransform().Position() + GetTransform().Rotation() * local;
}

const FieldTable<Camera>& Camera::Fields() {
  static const auto table =
      FieldTable<Camera>()
          .Add("fieldOfView", &Camera::fieldOfView_, &Camera::SetFieldOfView)
          .Check([](const Camera& c) { return c.fieldOfView_ > 0 && c.fieldOfView_ < 180; },
                 "must lie between 0 and 180 degrees")
          .Add("nearClipPlane", &Camera::near_)
          .Check([](const Camera& c) { return c.near_ > 0; }, "must be above 0")
          .Add("farClipPlane", &Camera::far_)
          .Check([](const Camera& c) { return c.far_ > c.near_; }, "must lie beyond the near clip plane")
          .Add("backgroundColor", &Camera::background_, &Camera::SetBackgroundColor);
  return table;
}

void Camera::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  // a refused file changes nothing: the camera keeps viewing as it did
  const float fov = fieldOfView_, nearPlane = near_, farPlane = far_;
  const Color background = background_;
  try {
    Fields().Read(*this, FieldReader(json, context.Path()), context);
  } catch (...) {
    // Read assigns straight into this object, so a failure part way may have replaced some fields
    // already.
    fieldOfView_ = fov, near_ = nearPlane, far_ = farPlane, background_ = background;
    throw;
  }
  // kept within what the setters allow, as a call would
  SetFieldOfView(fieldOfView_);
  // The checks are looser than the setters: a near plane of 0.00001 passes as above 0 but is
  // raised to 0.0001 here.
  SetNearClipPlane(near_);
  SetFarClipPlane(far_);
}

}  // namespace engine
