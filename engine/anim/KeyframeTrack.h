#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/AnimatedField.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class FieldReader;

class KeyframeTrack;

// A track tied to its target: found once, when a clip starts, then written every frame.
struct TrackBinding {
  const KeyframeTrack* track = nullptr;
  const AnimatedPropertyInfo* property = nullptr;  // one of the shorthands, or
  const FieldAnimation* field = nullptr;           // a field of a component's table
  Ref<Object> target;
};

// Keyframes of one property of one object below the animated root ("" is the root itself). The
// property is a shorthand ("position", "color", ...) or a field of a component's table
// ("Slider.value").
class KeyframeTrack {
 public:
  enum class Interpolation { Linear, Constant, Smooth };
  struct Key {
    float time = 0;
    glm::vec4 value{0};
  };

  KeyframeTrack(std::string path, AnimatedProperty property, Interpolation interpolation = Interpolation::Linear);
  KeyframeTrack(std::string path, AnimatedField field, Interpolation interpolation = Interpolation::Linear);
  // Keeps the keys sorted by time.
  void AddKey(float time, glm::vec4 value);

  // Reads {"path", "property", "interpolation", "keys": [{"time", "value"}]}; errors name the field.
  static KeyframeTrack Read(const FieldReader& fields);
  static bool ParseProperty(const std::string& name, AnimatedProperty& out);
  static int Channels(AnimatedProperty property);

  const std::string& Path() const { return path_; }
  AnimatedProperty Property() const { return property_; }
  // The component field the track drives; empty for a shorthand property.
  const AnimatedField& Field() const { return field_; }
  int Channels() const;
  const std::vector<Key>& Keys() const { return keys_; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  glm::vec4 Evaluate(float time) const;
  // Finds the target below the root; false (and nothing bound) when the object or what the
  // property animates is missing.
  bool Bind(GameObject& root, TrackBinding& out) const;
  // Blends the value at the time into the bound target by the weight (1: replace); a target that
  // has gone since is passed over.
  static void Apply(const TrackBinding& binding, float time, float weight);
  // Binds and applies at once (for a one-off pose); a missing object or component is passed over.
  void Apply(GameObject& root, float time, float weight) const;

 private:
  std::string path_;
  AnimatedProperty property_;
  AnimatedField field_;
  Interpolation interpolation_;
  std::vector<Key> keys_;
};

}  // namespace engine
