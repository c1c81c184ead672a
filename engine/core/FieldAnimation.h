#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"

namespace engine {

class Object;

// How a clip or a tween drives one field of a component: how many values it has, how they are read,
// and how they are written, through the component's own setter so that it redraws or clamps just
// as a call by hand would. Looked up once, when a clip or tween starts.
struct FieldAnimation {
  int channels = 0;
  std::function<glm::vec4(Object&)> get;
  std::function<void(Object&, const glm::vec4&)> set;
};

// The field types a clip can drive, packed into the four values of a keyframe.
template <class V>
struct AnimatedValue;
template <>
struct AnimatedValue<float> {
  static constexpr int kChannels = 1;
  static glm::vec4 Pack(float v) { return glm::vec4(v, 0, 0, 0); }
  static float Unpack(const glm::vec4& v) { return v.x; }
};
template <>
struct AnimatedValue<glm::vec2> {
  static constexpr int kChannels = 2;
  static glm::vec4 Pack(const glm::vec2& v) { return glm::vec4(v, 0, 0); }
  static glm::vec2 Unpack(const glm::vec4& v) { return glm::vec2(v); }
};
template <>
struct AnimatedValue<glm::vec3> {
  static constexpr int kChannels = 3;
  static glm::vec4 Pack(const glm::vec3& v) { return glm::vec4(v, 0); }
  static glm::vec3 Unpack(const glm::vec4& v) { return glm::vec3(v); }
};
template <>
struct AnimatedValue<glm::vec4> {
  static constexpr int kChannels = 4;
  static glm::vec4 Pack(const glm::vec4& v) { return v; }
  static glm::vec4 Unpack(const glm::vec4& v) { return v; }
};
template <>
struct AnimatedValue<Color> {
  static constexpr int kChannels = 4;
  static glm::vec4 Pack(const Color& v) { return v.ToVec4(); }
  static Color Unpack(const glm::vec4& v) { return Color(v); }
};

// The fields of some type seen without knowing the type, for what binds to them by name.
class FieldList {
 public:
  virtual ~FieldList() = default;
  // Null when there is no such field or it cannot be animated.
  virtual const FieldAnimation* Animation(std::string_view name) const = 0;
  virtual std::vector<std::string> AnimatedNames() const = 0;
};

}  // namespace engine
