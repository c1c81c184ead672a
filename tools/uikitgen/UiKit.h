#pragma once
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace uikit {

// One image of the UI kit: its file name and pixels.
struct KitImage {
  std::string file;
  engine::Image image;
};

// Every image of the kit, drawn from distance fields with a one-pixel smooth edge, so the same
// input always gives the same bytes. Icons are white on transparent (tinted by the UI); the card,
// the pills and the bars are white bodies over a soft shadow, cut as 9-slice sprites.
std::vector<KitImage> MakeUiKit();

// The images in a row over a dark ground, for a person to look at.
engine::Image ContactSheet(const std::vector<KitImage>& kit);

// Coverage of a distance (in unit-square units) for a pixel of the given size: 1 inside, 0 outside.
float Coverage(float distance, float pixel);

}  // namespace uikit
