#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

class GameObject;
class FieldReader;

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

// Keyframes of one property of one object below the animated root ("" is the root itself).
class KeyframeTrack {
 public:
  enum class Interpolation { Linear, Constant, Smooth };
  struct Key {
    float time = 0;
    glm::vec4 value{0};
  };

  KeyframeTrack(std::string path, AnimatedProperty property, Interpolation interpolation = Interpolation::Linear);
  // Keeps the keys sorted by time.
  void AddKey(float time, glm::vec4 value);

  // Reads {"path", "property", "interpolation", "keys": [{"time", "value"}]}; errors name the field.
  static KeyframeTrack Read(const FieldReader& fields);
  static bool ParseProperty(const std::string& name, AnimatedProperty& out);
  static int Channels(AnimatedProperty property);

  const std::string& Path() const { return path_; }
  AnimatedProperty Property() const { return property_; }
  const std::vector<Key>& Keys() const { return keys_; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  glm::vec4 Evaluate(float time) const;
  // Blends the value at the time into the object below the root by the weight (1: replace).
  // A missing object or component is passed over.
  void Apply(GameObject& root, float time, float weight) const;

 private:
  std::string path_;
  AnimatedProperty property_;
  Interpolation interpolation_;
  std::vector<Key> keys_;
};

}  // namespace engine
