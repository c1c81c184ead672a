#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

class Graphic;

// Answers which graphics of its canvas lie under a screen point, front-most first. Graphics that
// are not ray-cast targets, are hidden, sit outside a mask or under a canvas group that does not
// block ray casts are passed over, so the pointer reaches what lies behind them.
class GraphicRaycaster : public Component {
 public:
  void Raycast(glm::vec2 screen, std::vector<Graphic*>& hits) const;
};

}  // namespace engine::ui
