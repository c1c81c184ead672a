/*
 * Builds the node for each kind of tween and hands it to the current engine's tween manager, whose
 * id comes back wrapped as a Tween or Sequence. Transform tweens combine the transform's handle
 * with a pair of plain accessor functions, and the single-axis ones wrap that pair to change one
 * component. Field tweens first resolve a name to a component and then take the generic To path.
 * Queries and kills by object go through the same handle that the tweens were given as their
 * target.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/AnimatedField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/SequenceNode.h"

namespace engine {
namespace {

// The cast is unchecked, so the accessors below may only be paired with the handle of a Transform,
// as the builders here do with t.Handle().
Transform& AsTransform(Object* object) { return static_cast<Transform&>(*object); }

// The transform accessors, by property. The tweens resolve the transform through its handle.
glm::vec3 GetPosition(Object* o) { return AsTransform(o).Position(); }
void SetPosition(Object* o, const glm::vec3& v) { AsTransform(o).SetPosition(v); }
glm::vec3 GetLocalPosition(Object* o) { return AsTransform(o).LocalPosition(); }
void SetLocalPosition(Object* o, const glm::vec3& v) { AsTransform(o).SetLocalPosition(v); }
glm::vec3 GetScale(Object* o) { return AsTransform(o).LocalScale(); }
void SetScale(Object* o, const glm::vec3& v) { AsTransform(o).SetLocalScale(v); }
glm::vec3 GetEuler(Object* o) { return AsTransform(o).EulerAngles(); }
// The getter reads Euler angles while the transform takes a quaternion, so each write converts
// first.
void SetEuler(Object* o, const glm::vec3& v) { AsTransform(o).SetRotation(MathUtil::EulerToQuat(v)); }
glm::vec3 GetLocalEuler(Object* o) { return AsTransform(o).LocalEulerAngles(); }
void SetLocalEuler(Object* o, const glm::vec3& v) { AsTransform(o).SetLocalRotation(MathUtil::EulerToQuat(v)); }

using Vec3Get = glm::vec3 (*)(Object*);
using Vec3Set = void (*)(Object*, const glm::vec3&);

// The accessors are passed as function pointers, so position, local position and scale share one
// PropertyTween type and differ only in the values it holds.
std::unique_ptr<TweenNode> Vec3Tween(Transform& t, Vec3Get get, Vec3Set set, const glm::vec3& to, float duration) {
  return std::make_unique<PropertyTween<glm::vec3, Vec3Get, Vec3Set>>(t.Handle(), get, set, to, duration);
}

// One axis of a vector property; the other axes are read fresh at every update, so they stay free
// for other tweens.
std::unique_ptr<TweenNode> AxisTween(Transform& t, Vec3Get get, Vec3Set set, Axis axis, float to, float duration) {
  // The enum values 0, 1 and 2 serve as the vector index, so their order must match x, y, z.
  const int i = static_cast<int>(axis);
  auto getAxis = [get, i](Object* o) { return get(o)[i]; };
  // With a current vector of (4, 5, 6), axis Y and value 9, the setter receives (4, 9, 6).
  auto setAxis = [get, set, i](Object* o, const float& value) {
    glm::vec3 v = get(o);
    v[i] = value;
    set(o, v);
  };
  return std::make_unique<PropertyTween<float, decltype(getAxis), decltype(setAxis)>>(t.Handle(), getAxis, setAxis, to,
                                                                                      duration);
}

}  // namespace

// Needs a current engine. The service is looked up at each call, so no manager is kept here across
// a change of engine.
TweenManager& Tweens::Manager() { return Engine::Current().Service<TweenManager>(); }

Tween Tweens::Move(Transform& t, const glm::vec3& to, float duration) {
  return Start(Vec3Tween(t, GetPosition, SetPosition, to, duration));
}

Tween Tweens::MoveAxis(Transform& t, Axis axis, float to, float duration) {
  return Start(AxisTween(t, GetPosition, SetPosition, axis, to, duration));
}

Tween Tweens::LocalMove(Transform& t, const glm::vec3& to, float duration) {
  return Start(Vec3Tween(t, GetLocalPosition, SetLocalPosition, to, duration));
}

Tween Tweens::LocalMoveAxis(Transform& t, Axis axis, float to, float duration) {
  return Start(AxisTween(t, GetLocalPosition, SetLocalPosition, axis, to, duration));
}

// The mode has to reach the interpolation, so rotations use a node of their own and not Vec3Tween.
Tween Tweens::Rotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode) {
  return Start(std::make_unique<RotationTween>(t.Handle(), GetEuler, SetEuler, euler, duration, mode));
}

Tween Tweens::LocalRotate(Transform& t, const glm::vec3& euler, float duration, RotateMode mode) {
  return Start(std::make_unique<RotationTween>(t.Handle(), GetLocalEuler, SetLocalEuler, euler, duration, mode));
}

Tween Tweens::Scale(Transform& t, const glm::vec3& to, float duration) {
  return Start(Vec3Tween(t, GetScale, SetScale, to, duration));
}

Tween Tweens::Scale(Transform& t, float uniform, float duration) { return Scale(t, glm::vec3(uniform), duration); }

Tween Tweens::ScaleAxis(Transform& t, Axis axis, float to, float duration) {
  return Start(AxisTween(t, GetScale, SetScale, axis, to, duration));
}

// The node is registered with the manager at once, just like a single tween, and does not wait for
// its first child.
Sequence Tweens::NewSequence() { return Sequence(Manager().Add(std::make_unique<SequenceNode>())); }

// The result is a snapshot: tweens started or killed afterwards do not change the vector.
std::vector<Tween> Tweens::TweensOf(const Object& target) {
  std::vector<Tween> found;
  for (TweenId id : Manager().FindByTarget(target.Handle())) found.emplace_back(id);
  return found;
}

bool Tweens::IsTweening(const Object& target) { return !Manager().FindByTarget(target.Handle()).empty(); }

int Tweens::Kill(const Object& target, bool complete) { return Manager().KillTarget(target.Handle(), complete); }

void Tweens::KillAll(bool complete) { Manager().KillAll(complete); }

std::size_t Tweens::ActiveCount() { return Manager().ActiveCount(); }

// Two failures end in the same warning and an empty tween: a name that gives no field, explained
// by why, and a valid field whose component is not found on the object.
Tween Tweens::Field(GameObject& object, std::string_view name, const glm::vec4& end, float duration) {
  std::string why;
  const AnimatedField field = AnimatedField::Named(name, &why);
  Component* component = field ? field.Find(object) : nullptr;
  if (!component) {
    Log::Warning("Tween on '" + object.Name() + "': '" + std::string(name) + "' " +
                 (field ? std::string("has no component to animate there") : why));
    return Tween();
  }
  // The local field ends with this call, so the lambdas capture a pointer to its table entry.
  const FieldAnimation* animation = &field.Animation();  // tables live as long as the program
  // The tween's target is the component and not the game object, so TweensOf, IsTweening and Kill
  // have to be given the component to find it.
  return To<glm::vec4>(
      *component, [animation](Component& c) { return animation->get(c); },
      [animation](Component& c, const glm::vec4& v) { animation->set(c, v); }, end, duration);
}

}  // namespace engine
