#pragma once
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// What a track of a clip animates on its object.
enum class AnimatedProperty {
  Position,          // local position, 3 values
  AnchoredPosition,  // UI rectangle, 2 values
  SizeDelta,         // UI rectangle, 2 values
  Scale,             // local scale, 3 values
  Rotation,          // local Euler angles in degrees, 3 values
  Color,             // UI graphic colour, 4 values
  Alpha,             // canvas group alpha, else the graphic colour's alpha, 1 value
  Active,            // the object is active while the value is at least 0.5, 1 value
};

// The one table of what clips can animate: each property's authored name, its number of values,
// how its target is found on an object (once, when a clip starts) and how a value is blended into
// the target (every frame, without a look-up).
struct AnimatedPropertyInfo {
  using Find = Object* (*)(GameObject& object);
  using Apply = void (*)(Object& target, const glm::vec4& value, float weight);

  AnimatedProperty property;
  const char* name;
  int channels;
  Find find;    // null when the object lacks what the property animates
  Apply apply;
};

class AnimatedProperties {
 public:
  static const AnimatedPropertyInfo& Of(AnimatedProperty property);
  static const AnimatedPropertyInfo* Named(std::string_view name);
};

}  // namespace engine
