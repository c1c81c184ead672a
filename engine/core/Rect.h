#pragma once
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle; origin bottom-left, y up (screen pixels or local UI units).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  glm::vec2 Size() const { return {width, height}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
