#pragma once
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

// What of a level must be seen: its frame and the places its parts start from, in x and y of the
// level's root. The camera frames the newest level's field; the level it replaces goes at the end of
// that frame.
class PlayField : public engine::Component {
 public:
  static PlayField* Current() { return s_current.Get(); }

  const engine::Rect& LocalBounds() const { return m_bounds; }
  void SetLocalBounds(const engine::Rect& bounds) { m_bounds = bounds; }
  // The bounds through the root's transform, on the root's plane.
  engine::Rect WorldBounds() const;
  float WorldZ() const;

 protected:
  void Awake() override { s_current = this; }

 private:
  engine::Rect m_bounds;
  static inline engine::Ref<PlayField> s_current;
};
