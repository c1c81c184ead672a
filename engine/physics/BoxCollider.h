#pragma once
#include "engine/core/FieldTable.h"
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A box given by its centre and size in the object's local space; it turns and scales with the
// object. A ray that starts inside the box does not hit it.
class BoxCollider final : public Collider {
 public:
  glm::vec3 Center() const { return center_; }
  void SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
  }
  glm::vec3 Size() const { return size_; }
  void SetSize(const glm::vec3& size);  // negative extents count as positive

  Bounds LocalBounds() const override;
  // The authored fields, declared once; both can be animated.
  static const FieldTable<BoxCollider>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  bool LocalRaycast(const glm::vec3& origin, const glm::vec3& direction, float maxT, float& t,
                    glm::vec3& normal) const override;

 private:
  glm::vec3 center_{0};
  glm::vec3 size_{1};
};

}  // namespace engine
