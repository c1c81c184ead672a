#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a game object within its parent. World values are worked out from
// the parent chain when first read and kept until this transform or one above it changes: a change
// marks its whole subtree, so a read never sees a stale value.
class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& GetGameObject() const { return owner_; }

  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkChanged();
  }
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q) {
    localRotation_ = glm::normalize(q);
    MarkChanged();
  }
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkChanged();
  }
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // Grows each time the world placement may have changed since it was last read: whatever is worked
  // out from the world matrix can be kept while this stays the same.
  unsigned WorldVersion() const { return worldVersion_; }
  // Grows with every change to any transform; while it stays the same, no world placement moved.
  static unsigned ChangeEpoch() { return changeEpoch_; }

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 LossyScale() const;

  glm::vec3 Forward() const;
  glm::vec3 Up() const;
  glm::vec3 Right() const;

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;

  // Hierarchy. The children are the owner's child objects, in sibling order.
  Transform* Parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  Transform* Find(std::string_view path) const;    // "child/grandchild"
  Transform* Root() const;

 private:
  // Marks this transform and everything below it for a fresh world read. A marked transform has its
  // whole subtree marked already (reads clean from the root down), so the walk stops there.
  void MarkChanged() {
    if (worldStale_) return;
    MarkSubtreeChanged();
  }
  void MarkSubtreeChanged();
  void RefreshWorld() const;

  GameObject& owner_;
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};

  // The world placement as last worked out; valid while worldStale_ is false.
  mutable glm::mat4 localToWorld_{1};
  mutable glm::mat4 worldToLocal_{1};
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable glm::vec3 worldScale_{1};
  mutable bool worldStale_ = true;
  mutable bool inverseStale_ = true;
  unsigned worldVersion_ = 0;
  static inline unsigned changeEpoch_ = 0;
};

}  // namespace engine
