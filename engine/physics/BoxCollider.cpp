/*
 * Supplies the box shape of a collider: its local bounds, its authored fields and a ray test in
 * local space. Size is kept non-negative by SetSize, and changes to the shape are announced
 * through ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/ObjectReadContext.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = glm::abs(size);
  ShapeChanged();
}

Bounds BoxCollider::LocalBounds() const { return Bounds::FromCenterSize(center_, size_); }

const FieldTable<BoxCollider>& BoxCollider::Fields() {
  using T = BoxCollider;
  static const auto table = FieldTable<T>()
                                .Add("center", &T::center_, &T::SetCenter)
                                .Add("size", &T::size_, &T::SetSize);
  return table;
}

void BoxCollider::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  ShapeChanged();
  SetSize(size_);  // negative extents count as positive
}

bool BoxCollider::LocalRaycast(const glm::vec3& origin, const glm::vec3& direction, float maxT, float& t,
                               glm::vec3& normal) const {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const Bounds box = LocalBounds();
  float enter = 0, leave = 0;
  // The whole line is tested so that a start inside shows as a negative enter; limiting it to
  // begin at 0 would report a hit at 0 instead.
  if (!box.IntersectLine(origin, direction, -kInf, kInf, enter, leave)) return false;
  if (enter < 0 || enter > maxT) return false;  // behind, beyond reach, or the ray starts inside
  t = enter;
  // the face entered is the one whose plane the entry point lies on; take the closest match
  const glm::vec3 local = origin + direction * t;
  const glm::vec3 half = box.Size() * 0.5f;
  const glm::vec3 offset = local - box.Center();
  int axis = 0;
  float bestGap = kInf;
  for (int a = 0; a < 3; ++a) {
    const float gap = std::abs(half[a] - std::abs(offset[a]));
    // With half extents 0.5 and offset (-0.5, 0.2, 0) the gaps are 0, 0.3 and 0.5, so x wins. A
    // face the ray runs parallel to cannot be the one entered.
    if (gap < bestGap && direction[a] != 0) {
      bestGap = gap;
      axis = a;
    }
  }
  normal = glm::vec3(0);
  // Faces against the ray: moving along +x enters through the -x face.
  normal[axis] = direction[axis] > 0 ? -1.0f : 1.0f;
  return true;
}

}  // namespace engine
