#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a game object within its parent. World values are derived from
// the parent chain on every read, so they are never stale.
class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& GetGameObject() const { return owner_; }

  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); }
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) { localScale_ = s; }
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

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
  GameObject& owner_;
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
};

}  // namespace engine
