#pragma once
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace engine::ui {

// Clips everything under its object to its rectangle, for drawing and for the pointer
// (the viewport of a scroll view).
class RectMask : public Component {
 public:
  // Whether every enabled mask at or above the object holds the screen point.
  static bool Passes(const GameObject& object, glm::vec2 screen);
  // The screen rectangle the object is clipped to, when any mask is above it.
  static std::optional<Rect> ClipRect(const GameObject& object);
};

}  // namespace engine::ui
