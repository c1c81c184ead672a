#pragma once

// What a bubble asks of the level it belongs to. The level's root component implements it; a bubble
// finds it among its ancestors, so a bubble outside any level simply skips the whole-toy check.
class IPopItLevel {
 public:
  virtual ~IPopItLevel() = default;
  // True once every bubble of every part is popped (the level reports its completion then).
  virtual bool CheckAllPopItItems() = 0;
};
