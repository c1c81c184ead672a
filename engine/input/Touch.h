#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger (or the mouse) on the screen during this frame; position in pixels, origin bottom-left.
struct Touch {
  std::int64_t fingerId = 0;
  glm::vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
