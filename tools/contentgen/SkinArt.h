#pragma once
#include <string>
#include <vector>

#include "engine/render/Image.h"

// The pictures of the skins, rank badges and their icons, drawn from formulas and a fixed hash, so
// the same program always writes the same pixels.
namespace SkinArt {

struct Rgb {
  float r, g, b;
};

// One look: its asset name, the name a card shows, and how to colour a point of the texture.
struct Look {
  std::string name;
  std::string title;
  Rgb (*paint)(float u, float v);
};

const std::vector<Look>& PopItLooks();  // the first is the start skin
const std::vector<Look>& TableLooks();  // the first is the start skin; every one tiles

constexpr int kTextureSize = 256;
constexpr int kIconSize = 128;

engine::Image Texture(const Look& look);
// A toy of three by three bubbles in the look (pop-it) or a swatch of the tiled look (table).
engine::Image PopItIcon(const Look& look);
engine::Image TableIcon(const Look& look);
// A round badge in the rank's colour, with `stars` stars above its middle (none for the plain badge).
engine::Image RankBadge(Rgb color, int stars);

// Every texture in a row of its kind, with its icon below: a picture to judge the looks by.
engine::Image ContactSheet();

}  // namespace SkinArt
