/*
 * Converts between local and world placement and edits the object hierarchy. The local position,
 * rotation and scale are what is stored: world setters turn their argument into local values
 * through the parent, then mark the subtree stale. World getters bring the parent chain up to date
 * through RefreshWorld, which keeps its results in mutable fields, so even a const read can write
 * to the object. Hierarchy calls work on the child lists of the game objects, or on the scene's
 * roots when there is no parent.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"

namespace engine {

glm::vec3 Transform::LocalEulerAngles() const { return MathUtil::QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation_ = MathUtil::EulerToQuat(degrees);
  MarkChanged();
}

// Runs only when a fresh transform turns stale, so several changes with no refresh between them
// raise the version once. Children go through MarkChanged, which skips branches that are already
// stale.
void Transform::MarkSubtreeChanged() {
  worldStale_ = true;
  ++worldVersion_;
  ++changeEpoch_;
  for (const auto& child : owner_.children_) child->transform_.MarkChanged();
}

void Transform::RefreshWorld() const {
  if (!worldStale_) return;
  const Transform* parent = Parent();
  if (parent) {
    // The parent has to be fresh first. If a child were cleaned below a stale parent, the next
    // change to that parent would stop at its own flag and leave the child with old values.
    parent->RefreshWorld();
    localToWorld_ = parent->localToWorld_ * LocalMatrix();
    worldRotation_ = glm::normalize(parent->worldRotation_ * localRotation_);
    // Multiplied per axis with rotation ignored: under a parent scaled (2, 1, 1), an unscaled
    // child turned 90 degrees about z still reads (2, 1, 1), though the matrix stretches it along
    // its own y.
    worldScale_ = parent->worldScale_ * localScale_;
  } else {
    localToWorld_ = LocalMatrix();
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldStale_ = false;
  inverseStale_ = true;
}

glm::vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
  const Transform* parent = Parent();
  localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
  MarkChanged();
}

glm::quat Transform::Rotation() const {
  RefreshWorld();
  return worldRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
  const Transform* parent = Parent();
  // World rotation is parent times local, so the parent's inverse goes on the left: with the
  // parent at 90 degrees about y, a world angle of 120 gives a local 30.
  localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
  MarkChanged();
}

glm::vec3 Transform::EulerAngles() const { return MathUtil::QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(MathUtil::EulerToQuat(degrees)); }

glm::vec3 Transform::LossyScale() const {
  RefreshWorld();
  return worldScale_;
}

glm::vec3 Transform::Forward() const { return MathUtil::Forward(Rotation()); }
glm::vec3 Transform::Up() const { return MathUtil::Up(Rotation()); }
glm::vec3 Transform::Right() const { return MathUtil::Right(Rotation()); }

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  RefreshWorld();
  return localToWorld_;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
  RefreshWorld();
  if (inverseStale_) {
    worldToLocal_ = glm::inverse(localToWorld_);
    inverseStale_ = false;
  }
  return worldToLocal_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

Transform* Transform::Parent() const {
  GameObject* parent = owner_.ParentObject();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == Parent()) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // The world placement is read before detaching, since it still comes through the old parent.
  const glm::vec3 worldPosition = Position();
  const glm::quat worldRotation = Rotation();
  const glm::vec3 worldScale = LossyScale();
  Scene* scene = owner_.GetScene();
  std::unique_ptr<GameObject> self = owner_.DetachFromOwner();
  if (parent) {
    GameObject& newParent = parent->GetGameObject();
    owner_.parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    owner_.SetSceneRecursive(newParent.GetScene());
  } else {
    owner_.parent_ = nullptr;
    if (scene) scene->AddRoot(std::move(self));
  }
  owner_.MarkShapeChanged();
  MarkChanged();  // the world placement now comes through the new parent
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
    // Divides the new parent's scale out per axis: world 6 under a parent of 2 gives local 3. An
    // axis where the parent's scale is 0 takes the world value, which avoids dividing by zero.
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    MarkChanged();
  }
  owner_.RefreshActivation();
}

int Transform::ChildCount() const { return static_cast<int>(owner_.children_.size()); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return &owner_.children_[static_cast<size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
  if (GameObject* parent = owner_.ParentObject()) {
    for (size_t i = 0; i < parent->children_.size(); ++i)
      if (parent->children_[i].get() == &owner_) return static_cast<int>(i);
    return -1;
  }
  Scene* scene = owner_.GetScene();
  return scene ? scene->IndexOfRoot(&owner_) : -1;
}

void Transform::SetSiblingIndex(int index) {
  auto move = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    const int from = GetSiblingIndex();
    if (from < 0) return;
    const int last = static_cast<int>(list.size()) - 1;
    // The target counts positions after the removal below, so the object ends up exactly at that
    // index: moving A to 2 in A, B, C, D gives B, C, A, D. Clamping to the last index also lets
    // SetAsLastSibling pass a huge number.
    const int to = index < 0 ? 0 : (index > last ? last : index);
    std::unique_ptr<GameObject> self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
  };
  if (GameObject* parent = owner_.ParentObject()) {
    move(parent->children_);
    parent->MarkShapeChanged();
  } else if (Scene* scene = owner_.GetScene()) {
    move(scene->roots_);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->Parent())
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const GameObject* current = &owner_;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    // The first child with a matching name is taken and the search never backs up: "a/b" gives
    // null if the first "a" has no "b", even when a second "a" does. An empty path gives this
    // transform.
    for (const auto& child : current->children_)
      if (child->Name() == part) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(&current->GetTransform());
}

Transform* Transform::Root() const {
  const Transform* t = this;
  while (t->Parent()) t = t->Parent();
  return const_cast<Transform*>(t);
}

}  // namespace engine
