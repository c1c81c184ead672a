#pragma once
#include "engine/core/Component.h"

namespace app {

// The showcase's pop-it toy: puts the toy's mesh, made in code, and its rainbow silicone on its
// object (which carries a mesh filter and a mesh renderer) when it wakes.
class ShowcaseToy : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace app
