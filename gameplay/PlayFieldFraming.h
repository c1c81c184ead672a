#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Rect.h"

// Where the camera stands so that the play field (the frame and the parts where they start) fills
// the part of the screen the heads-up display leaves free. The camera looks along +z without
// turning; the field lies on the plane z = fieldZ.
class PlayFieldFraming {
 public:
  struct Request {
    glm::vec2 screen{1080, 1920};  // pixels
    engine::Rect freeArea;         // pixels, origin bottom-left
    engine::Rect field;            // world x and y
    float fieldZ = 0;
    float fieldOfView = 60;        // vertical, degrees
    float widthFill = 0.85f;       // the share of the free width the field may take
    float heightFill = 0.94f;      // ... and of the free height, so it never touches a band
  };
  struct Result {
    glm::vec3 cameraPosition{0};
    engine::Rect fieldOnScreen;  // pixels
    float pixelsPerUnit = 0;     // on the field's plane
  };

  // The safe area less the bands: each band cuts the free area from the screen edge it stands
  // nearer to. Bands that would leave less than a third of the safe height are not honoured, so a
  // broken layout never squeezes the toy to nothing.
  static engine::Rect FreeArea(const engine::Rect& safeArea, const std::vector<engine::Rect>& bands, glm::vec2 screen);
  static Result Fit(const Request& request);
};
