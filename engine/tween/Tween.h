#pragma once
#include "engine/tween/TweenControls.h"

namespace engine {

// A weak handle to one tween (or, converted from a sequence, to any tween-like thing).
class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : TweenControls(id) {}
  friend bool operator==(const Tween& a, const Tween& b) { return a.id_ == b.id_; }
};

}  // namespace engine
