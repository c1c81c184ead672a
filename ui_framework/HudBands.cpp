/*
 * Turns the fixed band heights into screen pixels and cuts them from the safe area.
 */
#include "ui_framework/HudBands.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace UI {

float HudBands::Scale(glm::vec2 screen) { return engine::ui::Canvas::ScaleFor(screen, kReference, kMatch); }

engine::Rect HudBands::PlayArea(glm::vec2 screen, const engine::Rect& safeArea) {
  const float scale = Scale(screen);
  const float bottom = safeArea.y + kBottom * scale;
  // With scale 1 and a safe height of 400, top is max(220, 140) = 220, so the height is 0.
  const float top = std::max(bottom, safeArea.YMax() - kTop * scale);
  return {safeArea.x, bottom, safeArea.width, top - bottom};
}

}  // namespace UI
