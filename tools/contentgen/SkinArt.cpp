/*
 * Colours come from small paint functions that map a point (u, v) of the unit square to an Rgb,
 * built on a seeded integer hash, lattice noise and smooth steps. The two look tables pair each
 * paint function with its names. Texture samples a look over a full square, while the icon
 * functions sample it inside a shape whose signed distance gives the rim shading and the soft
 * edge. All pixels except those of the contact sheet pass through Put. Nothing keeps state between
 * calls apart from the constant tables, so results depend only on the arguments.
 */
#include "tools/contentgen/SkinArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace SkinArt {
namespace {
constexpr float kPi = 3.14159265f;

float Fract(float x) { return x - std::floor(x); }
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Rgb Mix(Rgb a, Rgb b, float t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)}; }
// Rises from 0 at e0 to 1 at e1 with flat ends, and stays at 0 or 1 outside. It divides by e1 -
// e0, so the two edges must differ.
float Smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
Rgb Hex(std::uint32_t c) {
  return {static_cast<float>((c >> 16) & 255) / 255.0f, static_cast<float>((c >> 8) & 255) / 255.0f,
          static_cast<float>(c & 255) / 255.0f};
}
Rgb Scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

// The sums and products are unsigned, so they wrap around by definition and give the same bits on
// every platform. Changing a constant or a seed changes the pictures drawn from it.
std::uint32_t Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
// Keeps 24 bits because a float holds every integer up to 16777215 exactly. The result runs from 0
// to 1, both included.
float Hash01(int x, int y, int seed) { return static_cast<float>(Hash(x, y, seed) & 0xffffff) / 16777215.0f; }

// The % operator keeps the sign of its left side, so a negative index needs the second step:
// Wrap(-1, 4) is (-1 + 4) % 4 = 3. The period must be positive.
int Wrap(int i, int period) { return ((i % period) + period) % period; }

// Value noise on a lattice of `period` cells across the unit square: it tiles.
float Noise(float u, float v, int period, int seed) {
  const float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = Smooth(0, 1, x - static_cast<float>(ix)), fy = Smooth(0, 1, y - static_cast<float>(iy));
  // Only the lattice index is wrapped, not the position, so the last cell blends towards the
  // values of cell 0 and opposite edges meet.
  const auto at = [&](int dx, int dy) { return Hash01(Wrap(ix + dx, period), Wrap(iy + dy, period), seed); };
  return Mix(Mix(at(0, 0), at(1, 0), fx), Mix(at(0, 1), at(1, 1), fx), fy);
}
// Adds four octaves, each with twice the cells and half the weight of the one before. Doubling
// keeps the cell count whole, so the sum tiles like Noise. The weights add up to 0.9375, and
// dividing by that total brings the range back to 0 to 1. It uses the seeds from seed to seed + 3.
float Fbm(float u, float v, int period, int seed) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int octave = 0; octave < 4; ++octave) {
    sum += weight * Noise(u, v, period << octave, seed + octave);
    total += weight;
    weight *= 0.5f;
  }
  return sum / total;
}
// A few bright points on a lattice, each cell holding at most one.
float Sparkle(float u, float v, int cells, float chance, float radius, int seed) {
  const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float best = 0;
  // A point can shine into the next cell, so the eight neighbours are searched too. The hash takes
  // the wrapped cell but the distance takes the unwrapped one, which lets a glint continue across
  // the edge of the texture.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int cx = Wrap(ix + dx, cells), cy = Wrap(iy + dy, cells);
      // The chance is the share of cells that hold a point: at 0.3, about three cells in ten.
      if (Hash01(cx, cy, seed) > chance) continue;
      // Points stay between 0.2 and 0.8 of their cell, so one lying two cells away is at least 1.2
      // off. A radius below that, measured in cells, is never cut short by the search.
      const float px = static_cast<float>(ix + dx) + 0.2f + 0.6f * Hash01(cx, cy, seed + 1);
      const float py = static_cast<float>(iy + dy) + 0.2f + 0.6f * Hash01(cx, cy, seed + 2);
      const float d = std::hypot(x - px, y - py);
      best = std::max(best, 1 - Smooth(radius * 0.3f, radius, d));
    }
  return best;
}
Rgb Rainbow(float t) {
  static const Rgb bands[] = {Hex(0xff5a6e), Hex(0xff9f45), Hex(0xffe45c), Hex(0x6fdc6a), Hex(0x4fb6ff), Hex(0x9b7bff)};
  const float x = Fract(t) * 6;
  // For a tiny negative t, Fract can round up to 1 and x becomes 6. The remainder turns that into
  // band 0 instead of reading past the array.
  const int i = static_cast<int>(x) % 6;
  // Each band is plain for three quarters of its width and then blends into the next. With t =
  // 0.15, x is 0.9, so red is already about 65% of the way to orange.
  return Mix(bands[i], bands[(i + 1) % 6], Smooth(0.75f, 1.0f, x - static_cast<float>(static_cast<int>(x))));
}

// ---- pop-it looks ----
Rgb Classic(float u, float) {
  const float sheen = 0.93f + 0.07f * Smooth(0.0f, 1.0f, 1 - std::fabs(u - 0.4f) * 2);
  return {sheen, sheen, sheen};
}
Rgb RainbowStripes(float, float v) { return Rainbow(v * 1.0f); }
Rgb PastelGradient(float u, float v) {
  const float t = (u + v) * 0.5f;
  return t < 0.5f ? Mix(Hex(0xffc1dc), Hex(0xd3c4ff), t * 2) : Mix(Hex(0xd3c4ff), Hex(0xb8f5da), t * 2 - 1);
}
Rgb Neon(float u, float v) {
  const float zig = std::fabs(Fract(u * 4 + std::fabs(Fract(v * 3) - 0.5f)) - 0.5f);
  const float line = 1 - Smooth(0.04f, 0.12f, zig);
  // Uses the same bent coordinate as the line, so a strip keeps one colour along its whole zigzag.
  // The colour changes at the strip's border, where the line has faded to the dark ground and no
  // cut shows.
  const bool pink = static_cast<int>(std::floor(u * 4 + std::fabs(Fract(v * 3) - 0.5f))) % 2 == 0;
  return Mix(Hex(0x1b0b3a), pink ? Hex(0xff2bd6) : Hex(0x39ff6a), line);
}
Rgb Glitter(float u, float v) {
  const Rgb base = Mix(Hex(0xc99526), Hex(0xf2cf63), Fbm(u, v, 4, 11));
  const float glint = std::max(Sparkle(u, v, 40, 0.5f, 0.45f, 12), Sparkle(u, v, 23, 0.4f, 0.3f, 15));
  return Mix(base, Hex(0xfffbe8), glint);
}
float Veins(float u, float v, int seed) {
  const float n = Fbm(u, v, 4, seed);
  // The power of 0.25 lifts most values towards 1 and leaves thin dark veins where the sine
  // crosses zero: 0.0625 becomes 0.5. The absolute sine repeats every pi, so the whole factors 3
  // and 2 keep the pattern tiling.
  return std::pow(std::fabs(std::sin((u * 3 + v * 2 + n * 4) * kPi)), 0.25f);
}
Rgb Marble(float u, float v) { return Mix(Hex(0x7f8aa0), Hex(0xf6f4f1), Veins(u, v, 21)); }
Rgb Candy(float u, float v) {
  const float s = Fract((u + v) * 5);
  // The pale stripe fades out before s reaches 1, so it meets the pink that starts again at s = 0
  // without a step.
  return Mix(Hex(0xff4f8b), Hex(0xfff4f7), Smooth(0.45f, 0.52f, s) * (1 - Smooth(0.95f, 1.0f, s)));
}
Rgb Ocean(float u, float v) {
  const float wave = std::sin((v * 6 + std::sin(u * 2 * kPi * 2) * 0.35f) * 2 * kPi) * 0.5f + 0.5f;
  const Rgb deep = Mix(Hex(0x0b3d91), Hex(0x1fa2d6), v);
  return Mix(deep, Hex(0x7ff0e6), Smooth(0.8f, 0.95f, wave));
}
Rgb Camouflage(float u, float v) {
  // The second field is shifted and has its own seed, so its patches do not follow those of the
  // first. The first matching test wins: a = 0.40 with b = 0.60 gives brown, not the light tan.
  const float a = Fbm(u, v, 3, 31), b = Fbm(u + 0.37f, v + 0.11f, 3, 37);
  if (a > 0.58f) return Hex(0x3d4a23);
  if (b > 0.56f) return Hex(0x7a5c36);
  if (a < 0.42f) return Hex(0xb5a77a);
  return Hex(0x6b7d3c);
}
Rgb Galaxy(float u, float v) {
  const float n = Fbm(u, v, 3, 41);
  const Rgb sky = Mix(Hex(0x120a3a), Mix(Hex(0x5b2a9e), Hex(0xe052a0), Smooth(0.6f, 0.8f, n)), Smooth(0.4f, 0.7f, n));
  return Mix(sky, Hex(0xffffff), Sparkle(u, v, 32, 0.3f, 0.25f, 43));
}
Rgb Lemonade(float u, float v) {
  // Every second column moves half a cell along v, which staggers the dots.
  const float x = Fract(u * 5) - 0.5f, y = Fract(v * 5 + (static_cast<int>(u * 5) % 2) * 0.5f) - 0.5f;
  return Mix(Hex(0xffe14d), Hex(0xfffbe0), 1 - Smooth(0.16f, 0.2f, std::hypot(x, y)));
}
Rgb Watermelon(float u, float v) {
  if (v < 0.16f) return Mix(Hex(0x2e8b3a), Hex(0x8fd16a), Smooth(0.08f, 0.16f, v));
  if (v < 0.2f) return Hex(0xf4ffe8);
  const float seed = Sparkle(u, v, 9, 0.7f, 0.22f, 51);
  return Mix(Hex(0xff4d63), Hex(0x231512), Smooth(0.4f, 0.6f, seed));
}
Rgb TieDye(float u, float v) {
  const float dx = u - 0.5f, dy = v - 0.5f;
  const float angle = std::atan2(dy, dx) / (2 * kPi);
  // The angle jumps from 0.5 to -0.5 on one side of the centre. That is one whole turn of Rainbow,
  // so no seam shows, and adding the distance winds the bands into a spiral.
  return Mix(Rainbow(angle + std::hypot(dx, dy) * 2.2f), Hex(0xffffff), 0.18f);
}

// ---- table looks (every one tiles) ----
Rgb Lilac(float u, float v) { return Mix(Hex(0x7a5fbf), Hex(0x9580d2), Fbm(u, v, 4, 61)); }
Rgb Wood(float u, float v) {
  const float plank = static_cast<float>(Wrap(static_cast<int>(std::floor(v * 4)), 4));
  // The plank number goes into the seed, so the grain breaks at each seam. There are 24 whole
  // waves over v, which keeps the top and bottom edges matching.
  const float grain = std::sin((v * 4 + Fbm(u, v, 4, 62 + static_cast<int>(plank)) * 0.9f) * 2 * kPi * 6) * 0.5f + 0.5f;
  const Rgb wood = Mix(Hex(0x8a5a2b), Hex(0xc08a50), grain * 0.6f + Hash01(static_cast<int>(plank), 0, 63) * 0.4f);
  const float seam = Smooth(0.0f, 0.02f, Fract(v * 4)) * Smooth(0.0f, 0.02f, 1 - Fract(v * 4));
  return Scale(wood, 0.55f + 0.45f * seam);
}
Rgb Felt(float u, float v) { return Mix(Hex(0x155e35), Hex(0x2d8a52), Fbm(u, v, 32, 71)); }
Rgb Tiles(float u, float v) {
  const float x = Fract(u * 4), y = Fract(v * 4);
  const float grout = Smooth(0.0f, 0.04f, std::min({x, y, 1 - x, 1 - y}));
  // Four tiles a side is an even number, so the two colours still alternate across the texture's
  // edge. An odd count would put equal tiles next to each other there.
  const bool blue = (static_cast<int>(u * 4) + static_cast<int>(v * 4)) % 2 == 0;
  const Rgb tile = blue ? Hex(0x3f7fd9) : Hex(0xf2f6fc);
  return Mix(Hex(0xd8d2c8), Mix(tile, Hex(0xffffff), 0.25f * (1 - y)), grout);
}
Rgb StarrySky(float u, float v) {
  const Rgb sky = Mix(Hex(0x0a1030), Hex(0x1d2a66), Fbm(u, v, 4, 81));
  return Mix(sky, Hex(0xfff6c8), std::max(Sparkle(u, v, 24, 0.35f, 0.3f, 82), Sparkle(u, v, 9, 0.25f, 0.22f, 83)));
}
Rgb Sand(float u, float v) {
  const float ripple = std::sin((v * 8 + Fbm(u, v, 4, 91) * 1.5f) * 2 * kPi) * 0.5f + 0.5f;
  return Mix(Mix(Hex(0xd9b679), Hex(0xf0d9a8), ripple), Hex(0xc49a5c), Noise(u, v, 128, 92) * 0.3f);
}
Rgb TableMarble(float u, float v) { return Mix(Hex(0x3a3f4a), Hex(0xdfe3e8), Veins(u, v, 101)); }
Rgb Denim(float u, float v) {
  const float twill = Fract((u + v) * 48);
  const Rgb cloth = Mix(Hex(0x2b4f86), Hex(0x4d74b3), Smooth(0.3f, 0.7f, twill));
  return Mix(cloth, Hex(0x1c355e), Noise(u, v, 64, 111) * 0.35f);
}
Rgb Checkers(float u, float v) {
  const bool pink = (static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2 == 0;
  return pink ? Hex(0xff9ec4) : Hex(0xfff0f6);
}
Rgb Bricks(float u, float v) {
  const int row = Wrap(static_cast<int>(std::floor(v * 8)), 8);
  const float shifted = u * 4 + static_cast<float>(row % 2) * 0.5f;
  const float x = Fract(shifted), y = Fract(v * 8);
  // A brick is a quarter wide and an eighth high, so x counts double to give the mortar the same
  // thickness on all sides.
  const float mortar = Smooth(0.0f, 0.05f, std::min({x * 2, y, 1 - y, (1 - x) * 2}));
  // Wrapping the brick number gives both halves of a brick cut by the edge the same colour: in a
  // shifted row, u near 1 gives 4, which wraps to 0, the brick found at u near 0.
  const Rgb brick = Mix(Hex(0x9c3b26), Hex(0xc45a3a), Hash01(Wrap(static_cast<int>(std::floor(shifted)), 4), row, 121));
  return Mix(Hex(0xd9d2c5), brick, mortar);
}
Rgb Grass(float u, float v) {
  // Stretching u by four makes the cells four times as narrow as they are high, which draws them
  // out into blades.
  const float blades = Noise(u * 4, v, 64, 131);
  return Mix(Hex(0x3f8f2f), Hex(0x8fd15a), Smooth(0.3f, 0.9f, blades * 0.7f + Fbm(u, v, 4, 132) * 0.3f));
}

// Clamps before the cast because a brightened colour can exceed 1, and its byte value would no
// longer fit.
std::uint8_t Byte(float x) { return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255)); }

// Overwrites the pixel without blending or a bounds check, so x and y must lie inside the image.
void Put(engine::Image& image, int x, int y, Rgb c, float a) {
  std::uint8_t* p = image.MutablePixels().data() + (static_cast<size_t>(y) * static_cast<size_t>(image.Width()) + static_cast<size_t>(x)) * 4;
  p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(a);
}

// Signed distance to a square with rounded corners: negative inside, zero on the outline. The half
// size includes the corner radius, so with 0.9 and 0.3 the point (0.9, 0) gives exactly 0.
float RoundedBoxDistance(float x, float y, float half, float radius) {
  const float qx = std::fabs(x) - half + radius, qy = std::fabs(y) - half + radius;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float StarDistance(float x, float y, float radius) {
  // a five-pointed star by the angle: the radius swings between the outer and the inner one
  const float angle = std::atan2(x, y);
  // Zero at a tip and half a sector away at a notch. The angle is measured from +y, so one tip
  // points that way.
  const float sector = Fract(angle / (2 * kPi / 5) + 0.5f) - 0.5f;
  const float reach = Mix(radius, radius * 0.45f, std::fabs(sector) * 2);
  // Measured along the ray from the centre, not to the nearest outline, so rely on the sign only.
  // A radius of 0.22 reaches 0.22 at a tip and 0.099 at a notch.
  return std::hypot(x, y) - reach;
}
}  // namespace

const std::vector<Look>& PopItLooks() {
  static const std::vector<Look> looks = {
      {"Classic", "Classic", Classic},         {"RainbowStripes", "Rainbow Stripes", RainbowStripes},
      {"PastelGradient", "Pastel", PastelGradient}, {"Neon", "Neon", Neon},
      {"Glitter", "Glitter", Glitter},         {"Marble", "Marble", Marble},
      {"Candy", "Candy", Candy},               {"Ocean", "Ocean", Ocean},
      {"Camouflage", "Camouflage", Camouflage}, {"Galaxy", "Galaxy", Galaxy},
      {"Lemonade", "Lemonade", Lemonade},      {"Watermelon", "Watermelon", Watermelon},
      {"TieDye", "Tie-Dye", TieDye}};
  return looks;
}

const std::vector<Look>& TableLooks() {
  static const std::vector<Look> looks = {
      {"Lilac", "Lilac", Lilac},          {"Wood", "Wood", Wood},          {"Felt", "Felt", Felt},
      {"Tiles", "Tiles", Tiles},          {"StarrySky", "Starry Sky", StarrySky}, {"Sand", "Sand", Sand},
      {"MarbleTable", "Marble", TableMarble}, {"Denim", "Denim", Denim}, {"Checkers", "Checkers", Checkers},
      {"Bricks", "Bricks", Bricks},       {"Grass", "Grass", Grass}};
  return looks;
}

engine::Image Texture(const Look& look) {
  engine::Image image = engine::Image::Filled(kTextureSize, kTextureSize, 0, 0, 0);
  for (int y = 0; y < kTextureSize; ++y)
    for (int x = 0; x < kTextureSize; ++x)
      Put(image, x, y, look.paint((static_cast<float>(x) + 0.5f) / kTextureSize, (static_cast<float>(y) + 0.5f) / kTextureSize), 1);
  return image;
}

engine::Image PopItIcon(const Look& look) {
  engine::Image image = engine::Image::Filled(kIconSize, kIconSize, 0, 0, 0, 0);
  const float half = kIconSize / 2.0f;
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) {
      const float px = (static_cast<float>(x) + 0.5f - half) / half, py = (static_cast<float>(y) + 0.5f - half) / half;
      const float edge = RoundedBoxDistance(px, py, 0.9f, 0.3f);
      // Pixels beyond the soft edge keep the transparent fill.
      if (edge > 0.02f) continue;
      Rgb c = look.paint(px * 0.45f + 0.5f, py * 0.45f + 0.5f);
      // The Classic texture is almost white, so its icon gets a pink to blue blend instead. The
      // test goes by the asset name, so renaming the look drops this case.
      if (look.name == "Classic") c = Mix(Hex(0xff7aa0), Hex(0x62c0ff), (px + 1) * 0.5f);
      // three by three bubbles, lit from the top left
      const float bx = px * 1.5f, by = py * 1.5f;
      const float cx = std::round(bx), cy = std::round(by);
      const float d = std::hypot(bx - cx, by - cy);
      if (std::fabs(cx) <= 1 && std::fabs(cy) <= 1 && d < 0.4f) {
        // Ranges around 1: exactly 0.85 + 0.15 at the bubble's middle, less towards its border.
        // The band from 0.4 to 0.46 below is a dark ring around it.
        const float light = 0.85f + 0.3f * ((cy - by) * 0.8f + (bx - cx) * -0.8f) + 0.15f * (1 - d / 0.4f);
        c = Scale(c, light);
      } else if (std::fabs(cx) <= 1 && std::fabs(cy) <= 1 && d < 0.46f) {
        c = Scale(c, 0.72f);
      }
      const float rim = Smooth(-0.08f, 0.0f, edge);
      // The rim darkens by up to 35% just inside the outline, while alpha falls to 0 over the 0.02
      // outside it.
      Put(image, x, y, Scale(c, 1 - 0.35f * rim), 1 - Smooth(0.0f, 0.02f, edge));
    }
  return image;
}

engine::Image TableIcon(const Look& look) {
  engine::Image image = engine::Image::Filled(kIconSize, kIconSize, 0, 0, 0, 0);
  const float half = kIconSize / 2.0f;
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) {
      const float px = (static_cast<float>(x) + 0.5f - half) / half, py = (static_cast<float>(y) + 0.5f - half) / half;
      const float edge = RoundedBoxDistance(px, py, 0.92f, 0.18f);
      if (edge > 0.02f) continue;
      const Rgb c = look.paint(Fract(px * 0.5f + 0.5f), Fract(py * 0.5f + 0.5f));
      Put(image, x, y, Scale(c, 1 - 0.25f * Smooth(-0.06f, 0.0f, edge)), 1 - Smooth(0.0f, 0.02f, edge));
    }
  return image;
}

engine::Image RankBadge(Rgb color, int stars) {
  engine::Image image = engine::Image::Filled(kIconSize, kIconSize, 0, 0, 0, 0);
  const float half = kIconSize / 2.0f;
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) {
      const float px = (static_cast<float>(x) + 0.5f - half) / half, py = (static_cast<float>(y) + 0.5f - half) / half;
      const float disc = std::hypot(px, py) - 0.9f;
      if (disc > 0.02f) continue;
      Rgb c = Mix(Scale(color, 1.15f), Scale(color, 0.7f), (1 - py) * 0.5f);
      if (disc > -0.12f) c = Mix(Hex(0xfff3c4), Hex(0xc9962c), (1 - py) * 0.5f);  // the gold rim
      for (int s = 0; s < stars; ++s) {
        // Centres the row of stars: three stand at -0.42, 0 and 0.42, two at -0.21 and 0.21. Three
        // end near 0.63, inside the rim that starts at 0.78, but four would run onto it.
        const float sx = (static_cast<float>(s) - (static_cast<float>(stars) - 1) / 2) * 0.42f;
        if (StarDistance(px - sx, py - 0.05f, 0.22f) < 0) c = Hex(0xfff8dc);
      }
      Put(image, x, y, c, 1 - Smooth(0.0f, 0.02f, disc));
    }
  return image;
}

engine::Image ContactSheet() {
  const size_t columns = std::max(PopItLooks().size(), TableLooks().size());
  // Each look takes a column 128 wide, with a half-size texture of 128 above a half-size icon of
  // 64, so a row is 192 high.
  const int cell = kTextureSize / 2, row = cell + kIconSize / 2;
  engine::Image sheet = engine::Image::Filled(static_cast<int>(columns) * cell, 2 * row, 90, 90, 90);
  const auto blit = [&sheet](const engine::Image& from, int left, int bottom, int step) {
    for (int y = 0; y < from.Height() / step; ++y)
      for (int x = 0; x < from.Width() / step; ++x) {
        const std::uint32_t p = from.PixelAt(x * step, y * step);
        // Mostly transparent pixels are skipped, so the grey ground shows around the icons'
        // rounded corners.
        if ((p & 255) < 128) continue;
        std::uint8_t* to = sheet.MutablePixels().data() + (static_cast<size_t>(bottom + y) * static_cast<size_t>(sheet.Width()) + static_cast<size_t>(left + x)) * 4;
        to[0] = static_cast<std::uint8_t>(p >> 24), to[1] = static_cast<std::uint8_t>(p >> 16), to[2] = static_cast<std::uint8_t>(p >> 8);
      }
  };
  for (int kind = 0; kind < 2; ++kind) {
    const auto& looks = kind == 0 ? PopItLooks() : TableLooks();
    const int bottom = (1 - kind) * row;
    for (size_t i = 0; i < looks.size(); ++i) {
      const int left = static_cast<int>(i) * cell;
      blit(Texture(looks[i]), left, bottom + kIconSize / 2, 2);
      blit(kind == 0 ? PopItIcon(looks[i]) : TableIcon(looks[i]), left + (cell - kIconSize / 2) / 2, bottom, 2);
    }
  }
  return sheet;
}

}  // namespace SkinArt
