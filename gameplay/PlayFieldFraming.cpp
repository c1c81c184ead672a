/*
 * Works out, from plain values alone, which part of the screen is free and where a perspective
 * camera must stand to fit a field into it.
 */
#include "gameplay/PlayFieldFraming.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

engine::Rect PlayFieldFraming::FreeArea(const engine::Rect& safeArea, const std::vector<engine::Rect>& bands,
                                        glm::vec2 screen) {
  float bottom = safeArea.y, top = safeArea.YMax();
  for (const engine::Rect& band : bands) {
    if (band.width <= 0 || band.height <= 0) continue;
    // A band's centre decides its side: on a screen 2000 high, one from 1800 to 2000 lowers the
    // top to 1800.
    if (band.Center().y >= screen.y * 0.5f)
      top = std::min(top, band.y);
    else
      bottom = std::max(bottom, band.YMax());
  }
  // Bands that leave less than a third of the safe height are ignored altogether, overlapping ones
  // included.
  if (top - bottom < safeArea.height / 3) return safeArea;
  return engine::Rect{safeArea.x, bottom, safeArea.width, top - bottom};
}

PlayFieldFraming::Result PlayFieldFraming::Fit(const Request& r) {
  Result result;
  const float fieldWidth = std::max(r.field.width, 1e-3f), fieldHeight = std::max(r.field.height, 1e-3f);
  // The tighter direction wins: a 5 by 10 field in 1000 by 1500 free pixels, with fills 0.85 and
  // 0.94, gives min(170, 141) = 141.
  const float scale = std::min(r.widthFill * r.freeArea.width / fieldWidth, r.heightFill * r.freeArea.height / fieldHeight);
  result.pixelsPerUnit = std::max(scale, 1e-3f);
  // pixels per unit at distance d: screen height / (2 d tan(fov / 2))
  const float distance = r.screen.y / (2 * result.pixelsPerUnit * std::tan(glm::radians(r.fieldOfView) * 0.5f));
  // the field's centre goes to the free area's centre, which is off the screen's centre
  const glm::vec2 offset = (r.freeArea.Center() - r.screen * 0.5f) / result.pixelsPerUnit;
  // The camera moves the opposite way: a free area centred 100 pixels above the screen's centre,
  // at 100 pixels per unit, puts it 1 unit below the field's centre.
  const glm::vec2 centre = r.field.Center() - offset;
  result.cameraPosition = {centre.x, centre.y, r.fieldZ - distance};
  const glm::vec2 size = glm::vec2(fieldWidth, fieldHeight) * result.pixelsPerUnit;
  const glm::vec2 at = r.freeArea.Center() - size * 0.5f;
  result.fieldOnScreen = engine::Rect{at.x, at.y, size.x, size.y};
  return result;
}
