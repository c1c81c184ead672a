/*
 * Carries the level's bounds from its root's space into world space.
 */
#include "gameplay/PlayField.h"

#include <algorithm>

#include "engine/core/Transform.h"

engine::Rect PlayField::WorldBounds() const {
  const engine::Transform& root = GetTransform();
  const glm::vec3 a = root.TransformPoint({m_bounds.x, m_bounds.y, 0});
  const glm::vec3 b = root.TransformPoint({m_bounds.XMax(), m_bounds.YMax(), 0});
  // Puts the corners back in order when a negative scale on the root swaps them.
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return engine::Rect{x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

float PlayField::WorldZ() const { return GetTransform().Position().z; }
