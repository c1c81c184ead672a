#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Rect.h"

namespace UI {

// The heads-up display keeps to one band along the top of the safe area and one along its bottom;
// the play field (frame, parts and zones) gets what lies between, so the camera frames it there.
// Heights are in the game panel's canvas units (reference 1080 x 1920, width and height matched
// half and half), the same units its scene is laid out in.
struct HudBands {
  static constexpr glm::vec2 kReference{1080, 1920};
  static constexpr float kMatch = 0.5f;
  // Crystals, title or rank bar and gear in the first row; pops or the bonus bar in the second.
  static constexpr float kTop = 260;
  // The optional screen buttons, and the next and finish buttons of endless and replayed levels.
  static constexpr float kBottom = 220;

  // Canvas units to screen pixels at this screen size.
  static float Scale(glm::vec2 screen);
  // The screen rectangle (pixels, origin bottom-left) the heads-up display leaves to the play
  // field: the safe area less both bands. Never negative in height.
  static engine::Rect PlayArea(glm::vec2 screen, const engine::Rect& safeArea);
};

}  // namespace UI
