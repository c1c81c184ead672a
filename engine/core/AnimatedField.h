#pragma once
#include <string>
#include <string_view>

#include "engine/core/FieldAnimation.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Component;
class GameObject;

// A field of a registered component type that clips and tweens can drive, named as a file names it:
// "Slider.value", "Image.fillAmount". Resolved through the type's field table once, when a clip is
// read or a tween starts; what runs every frame is the field's own setter.
class AnimatedField {
 public:
  AnimatedField() = default;
  // Empty, with the reason in `why`, when the type is unknown or does not animate that field.
  static AnimatedField Named(std::string_view name, std::string* why = nullptr);

  explicit operator bool() const { return animation_ != nullptr; }
  const std::string& Name() const { return name_; }
  int Channels() const { return animation_ ? animation_->channels : 0; }
  const FieldAnimation& Animation() const { return *animation_; }
  // The object's component of that type; null when it has none.
  Component* Find(GameObject& object) const { return type_ ? type_->find(object) : nullptr; }

 private:
  std::string name_;
  const TypeRegistry::ComponentType* type_ = nullptr;
  const FieldAnimation* animation_ = nullptr;
};

}  // namespace engine
