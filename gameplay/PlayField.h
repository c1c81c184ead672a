#pragma once
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

// What of a level must be seen: its frame and the places its parts start from, in x and y of the
// level's root (beside its LevelController). The camera frames the level manager's current level,
// the newest; the level it replaces goes at the end of that frame.
class PlayField : public engine::Component {
 public:
  const engine::Rect& LocalBounds() const { return m_bounds; }
  void SetLocalBounds(const engine::Rect& bounds) { m_bounds = bounds; }
  // The bounds through the root's transform, on the root's plane.
  engine::Rect WorldBounds() const;
  float WorldZ() const;

 private:
  engine::Rect m_bounds;
};
