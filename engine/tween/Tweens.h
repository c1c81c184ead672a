#pragma once
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Starting tweens on the current engine. Every tween reads its start value when it starts, runs in
// game time with out-quad ease unless told otherwise, and is killed when it completes. Transform
// tweens target the transform, so they can be found and killed through it.
class Tweens {
 public:
  static Tween Move(Transform& transform, const glm::vec3& to, float duration);
  static Tween MoveAxis(Transform& transform, Axis axis, float to, float duration);
  static Tween LocalMove(Transform& transform, const glm::vec3& to, float duration);
  static Tween LocalMoveAxis(Transform& transform, Axis axis, float to, float duration);
  // Euler angles in degrees, applied z, then x, then y.
  static Tween Rotate(Transform& transform, const glm::vec3& euler, float duration,
                      RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(Transform& transform, const glm::vec3& euler, float duration,
                           RotateMode mode = RotateMode::Shortest);
  static Tween Scale(Transform& transform, const glm::vec3& to, float duration);
  static Tween Scale(Transform& transform, float uniform, float duration);
  static Tween ScaleAxis(Transform& transform, Axis axis, float to, float duration);

  // Any property of an engine object: get(Target&) → T and set(Target&, const T&), for float,
  // glm::vec2, glm::vec3, glm::vec4 and Color. The tween targets the object and ends quietly with it.
  template <class T, class Target, class Get, class Set>
  static Tween To(Target& target, Get get, Set set, const T& end, float duration);
  // A value with no engine object behind it: get() → T and set(const T&).
  template <class T, class Get, class Set>
  static Tween To(Get get, Set set, const T& end, float duration);

  // A field of a component's table ("Image.color", "Slider.value"), from its value when the tween
  // starts, written through the component's own setter. An object without that component, or a
  // name no table animates, logs a warning and starts nothing (the returned tween is empty).
  static Tween Field(GameObject& object, std::string_view name, const glm::vec4& end, float duration);

  static Sequence NewSequence();

  // Running top-level tweens (sequences included) whose target is the object; may be empty.
  static std::vector<Tween> TweensOf(const Object& target);
  static bool IsTweening(const Object& target);
  // Returns how many were killed.
  static int Kill(const Object& target, bool complete = false);
  static void KillAll(bool complete = false);
  static std::size_t ActiveCount();

  static TweenManager& Manager();

 private:
  static Tween Start(std::unique_ptr<TweenNode> node) { return Tween(Manager().Add(std::move(node))); }
};

template <class T, class Target, class Get, class Set>
Tween Tweens::To(Target& target, Get get, Set set, const T& end, float duration) {
  static_assert(std::is_base_of_v<Object, Target>, "the target is an engine object");
  auto getter = [get](Object* object) -> T { return get(static_cast<Target&>(*object)); };
  auto setter = [set](Object* object, const T& value) { set(static_cast<Target&>(*object), value); };
  using Node = PropertyTween<T, decltype(getter), decltype(setter)>;
  return Start(std::make_unique<Node>(static_cast<const Object&>(target).Handle(), std::move(getter),
                                      std::move(setter), end, duration));
}

template <class T, class Get, class Set>
Tween Tweens::To(Get get, Set set, const T& end, float duration) {
  auto getter = [get](Object*) -> T { return get(); };
  auto setter = [set](Object*, const T& value) { set(value); };
  using Node = PropertyTween<T, decltype(getter), decltype(setter)>;
  return Start(std::make_unique<Node>(ObjectHandle{}, std::move(getter), std::move(setter), end, duration));
}

}  // namespace engine
