/*
 * Draws the images of the UI kit by evaluating signed distance functions at pixel centres and
 * turning each distance into alpha through Coverage. Icons work in the unit square with y up,
 * while the panels measure in pixels, so the two pass different pixel sizes to Coverage. Icons
 * supplies name and shape pairs, Icon rasterises them, and MakeUiKit collects them together with
 * the panels and the tinted milestones. ContactSheet takes the finished list and flattens it onto
 * one opaque-coloured strip. Pixels are RGBA bytes, row by row, with colour not multiplied by
 * alpha.
 */
#include "tools/uikitgen/UiKit.h"

#include <cmath>
#include <numbers>

#include <glm/vec3.hpp>

#include "tools/uikitgen/Sdf.h"

namespace uikit {
namespace {

constexpr int kIcon = 128;
constexpr float kPi = std::numbers::pi_v<float>;

// Clamping comes before scaling, so a value just outside 0..1 cannot wrap around in the byte. The
// result is rounded to nearest: 0.5 gives 127.5 and becomes 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Angles run counterclockwise from the positive x axis in y-up space, so 90 degrees points to the
// top of an icon.
glm::vec2 Polar(glm::vec2 c, float r, float degrees) {
  const float a = degrees * kPi / 180;
  return c + r * glm::vec2(std::cos(a), std::sin(a));
}

// A white icon: alpha is the shape's coverage, sampled at the pixel centres.
engine::Image Icon(const Shape& shape, int size = kIcon) {
  std::vector<std::uint8_t> rgba(static_cast<size_t>(size * size * 4));
  const float pixel = 1.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The half-pixel offset samples centres: with size 128 the first sample is at 0.5 / 128,
      // about 0.0039. Row 0 therefore holds the bottom of the y-up shape.
      const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel);
      const size_t i = static_cast<size_t>((y * size + x) * 4);
      // Fully transparent pixels are white too, so filtering a scaled icon does not mix a dark
      // fringe into its edge.
      rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
      rgba[i + 3] = Byte(Coverage(shape(p), pixel));
    }
  return engine::Image(size, size, std::move(rgba));
}

// A white body over a soft drop shadow, both from one rounded box of w x h pixels with corner
// radius r, shadow blurred over `blur` pixels and dropped by `drop`; `shade` greys the body.
engine::Image Panel(int w, int h, float r, float margin, float blur, float drop, float shade = 1, float shadowAlpha = 0.28f) {
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w * h * 4));
  const glm::vec2 c(static_cast<float>(w) / 2, static_cast<float>(h) / 2);
  // The margin is taken off on all four sides and leaves room for the shadow. The card, 256 wide
  // with margin 28, gets a body half size of 100.
  const glm::vec2 half = c - glm::vec2(margin);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // Distances are in pixels here, hence a pixel size of 1.
      const float body = Coverage(RoundBox(p, c, half, r), 1);
      // Raising the sample point moves the shadow towards smaller y. With a drop of 10, a body
      // whose lower edge is at y 28 has its shadow's edge at y 18.
      const float d = RoundBox(p + glm::vec2(0, drop), c, half, r);
      // t is 1 inside the shadow's box and falls to 0 at `blur` pixels outside it. blur is a
      // divisor, so it must stay above zero even for a panel without a shadow.
      const float t = std::clamp(1 - d / blur, 0.0f, 1.0f);
      // The cubic flattens the fade at both ends. With the default shadowAlpha, halfway through
      // the blur t is 0.5, the cubic is 0.5 and the shadow's alpha is 0.14.
      const float shadow = shadowAlpha * t * t * (3 - 2 * t);
      // the body over the shadow (premultiplied, then back)
      const float a = body + shadow * (1 - body);
      // The shadow is black and adds no colour, so only the body counts in the division. Body 0.5
      // over shadow 0.2 gives alpha 0.6 and grey 0.5 / 0.6, about 0.83. Where alpha is 0 the test
      // avoids dividing zero by zero.
      const float grey = a > 0 ? body * shade / a : 0;
      const size_t i = static_cast<size_t>((y * w + x) * 4);
      rgba[i] = rgba[i + 1] = rgba[i + 2] = Byte(grey);
      rgba[i + 3] = Byte(a);
    }
  return engine::Image(w, h, std::move(rgba));
}

// A card whose edge carries a coloured ring inside the body: the chosen cell of a grid.
engine::Image RingedPanel(int w, int h, float r, float margin, float ring, glm::vec3 colour) {
  // The shadow is drawn first with a fixed blur and drop; the loop below then recolours these
  // pixels in place.
  engine::Image image = Panel(w, h, r, margin, 10, 4);
  std::vector<std::uint8_t>& rgba = image.MutablePixels();
  const glm::vec2 c(static_cast<float>(w) / 2, static_cast<float>(h) / 2);
  const glm::vec2 half = c - glm::vec2(margin);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // The band's midline lies half a ring inside the body, so its outer edge meets the body's
      // edge. A ring of 14 has its midline 7 pixels in and covers 0 to 14 pixels. The corner
      // radius shrinks by the same 7, which keeps the corners concentric, so r must be larger than
      // half the ring.
      const float t = Coverage(std::abs(RoundBox(p, c, half - glm::vec2(ring / 2), r - ring / 2)) - ring / 2, 1);
      const size_t i = static_cast<size_t>((y * w + x) * 4);
      // Alpha is left alone, so the smooth edge and the shadow of the panel survive the
      // recolouring.
      for (int k = 0; k < 3; ++k) rgba[i + k] = Byte((rgba[i + k] / 255.0f) * (1 - t) + colour[k] * t);
    }
  return image;
}

// The image with its colour channels multiplied by the colour (alpha kept).
engine::Image Tinted(engine::Image image, glm::vec3 colour) {
  // The image was taken by value, so these writes change this function's own image. White takes on
  // the colour itself: 255 times 0.45 becomes 115.
  std::vector<std::uint8_t>& rgba = image.MutablePixels();
  for (size_t i = 0; i < rgba.size(); i += 4)
    for (int k = 0; k < 3; ++k) rgba[i + static_cast<size_t>(k)] = Byte(rgba[i + static_cast<size_t>(k)] / 255.0f * colour[k]);
  return image;
}

// The box reaches x 0.30 and the cone starts at 0.26, so they overlap and no seam shows. Both
// sound icons share this shape, which must stay left of x 0.54, where the waves begin.
float Speaker(glm::vec2 p) {
  return Union(RoundBox(p, {0.22f, 0.5f}, {0.08f, 0.12f}, 0.03f),
               Polygon(p, {{0.26f, 0.38f}, {0.48f, 0.18f}, {0.48f, 0.82f}, {0.26f, 0.62f}}));
}

// Ring straddles the box's edge by 0.035 on each side, giving a frame 0.07 thick. The dot's lowest
// point, y 0.24, just clears the frame's inner edge at 0.235.
float Phone(glm::vec2 p) {
  return Union(Ring(RoundBox(p, {0.5f, 0.5f}, {0.16f, 0.3f}, 0.06f), 0.035f), Circle(p, {0.5f, 0.27f}, 0.03f));
}

// Four strokes link five heights, swinging between x and x + dir * 0.05. The sign of dir picks the
// side, so two calls with opposite signs mirror each other. The huge start distance is neutral for
// Union.
float Zigzag(glm::vec2 p, float x, float dir) {
  float d = 1e9f;
  const float ys[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
  for (int i = 0; i + 1 < 5; ++i)
    d = Union(d, Segment(p, {x + (i % 2 ? dir * 0.05f : 0), ys[i]}, {x + (i % 2 ? 0 : dir * 0.05f), ys[i + 1]}, 0.022f));
  return d;
}

// Outer and inner vertices alternate, 180 / points degrees apart. Five points with turn 90 give
// ten vertices 36 degrees apart: an outer one at 90, at the top, then an inner one at 126.
std::vector<glm::vec2> StarPoints(glm::vec2 c, float outer, float inner, int points, float turn) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < points * 2; ++i)
    v.push_back(Polar(c, i % 2 ? inner : outer, turn + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
  return v;
}

// The strokes are joined into one distance so that the caller can cut the whole word out of a
// badge with a single Subtract.
float Letters(glm::vec2 p) {
  const float w = 0.03f;
  float d = Segment(p, {0.2f, 0.4f}, {0.2f, 0.6f}, w);  // N
  d = Union(d, Segment(p, {0.2f, 0.6f}, {0.32f, 0.4f}, w));
  d = Union(d, Segment(p, {0.32f, 0.4f}, {0.32f, 0.6f}, w));
  d = Union(d, Segment(p, {0.43f, 0.4f}, {0.43f, 0.6f}, w));  // E
  // The middle bar ends at 0.52 instead of 0.54. The exact comparison works because y takes its
  // value from the same literal.
  for (float y : {0.4f, 0.5f, 0.6f}) d = Union(d, Segment(p, {0.43f, y}, {0.54f - (y == 0.5f ? 0.02f : 0), y}, w));
  d = Union(d, Segment(p, {0.64f, 0.6f}, {0.68f, 0.4f}, w));  // W
  d = Union(d, Segment(p, {0.68f, 0.4f}, {0.72f, 0.54f}, w));
  d = Union(d, Segment(p, {0.72f, 0.54f}, {0.76f, 0.4f}, w));
  d = Union(d, Segment(p, {0.76f, 0.4f}, {0.8f, 0.6f}, w));
  return d;
}

// Each name becomes part of a file name in MakeUiKit, so renaming an entry renames its image. The
// shapes are called once per pixel and must depend on the point alone.
std::vector<std::pair<std::string, Shape>> Icons() {
  std::vector<std::pair<std::string, Shape>> icons;
  icons.emplace_back("crystal", [](glm::vec2 p) {
    // The gem's outline is symmetric about x 0.5, as are the cuts below, so a moved vertex needs
    // its mirror moved as well.
    const float gem = Polygon(p, {{0.3f, 0.84f}, {0.7f, 0.84f}, {0.9f, 0.6f}, {0.5f, 0.1f}, {0.1f, 0.6f}});
    // the facets as narrow cuts, so the gem reads at small sizes too
    float cuts = Segment(p, {0.14f, 0.6f}, {0.86f, 0.6f}, 0.018f);
    cuts = Union(cuts, Segment(p, {0.38f, 0.6f}, {0.5f, 0.16f}, 0.016f));
    cuts = Union(cuts, Segment(p, {0.62f, 0.6f}, {0.5f, 0.16f}, 0.016f));
    return Subtract(gem, cuts);
  });
  icons.emplace_back("gear", [](glm::vec2 p) {
    float d = Circle(p, {0.5f, 0.5f}, 0.29f);
    for (int i = 0; i < 8; ++i) {
      // each tooth is a short rounded box on the rim, turned to face outward
      const float a = kPi / 4 * static_cast<float>(i);
      const glm::vec2 q = p - glm::vec2(0.5f);
      // The point is turned back by the tooth's angle instead of turning the tooth. For i = 2 the
      // offset (0, 0.33) becomes (0.33, 0), the centre of the box. The box spans radii 0.24 to
      // 0.42 and so overlaps the disc of radius 0.29.
      const glm::vec2 local(q.x * std::cos(a) + q.y * std::sin(a), -q.x * std::sin(a) + q.y * std::cos(a));
      d = Union(d, RoundBox(local, {0.33f, 0}, {0.09f, 0.065f}, 0.025f));
    }
    return Subtract(d, Circle(p, {0.5f, 0.5f}, 0.12f));
  });
  icons.emplace_back("sound_on", [](glm::vec2 p) {
    float d = Speaker(p);
    for (float r : {0.16f, 0.28f}) {
      // The last term keeps only x of 0.54 and above, which turns the full ring into an arc on the
      // speaker's open side.
      const float arc = Intersect(Ring(Circle(p, {0.44f, 0.5f}, r), 0.035f), 0.54f - p.x);
      // This limits the arc's height in step with its radius: 0.136 above and below the middle for
      // 0.16, and 0.238 for 0.28.
      d = Union(d, Intersect(arc, std::abs(p.y - 0.5f) - r * 0.85f));
    }
    return d;
  });
  icons.emplace_back("sound_off", [](glm::vec2 p) {
    float d = Speaker(p);
    d = Union(d, Segment(p, {0.6f, 0.38f}, {0.84f, 0.62f}, 0.04f));
    return Union(d, Segment(p, {0.6f, 0.62f}, {0.84f, 0.38f}, 0.04f));
  });
  icons.emplace_back("vibration_on", [](glm::vec2 p) { return Union(Phone(p), Union(Zigzag(p, 0.22f, -1), Zigzag(p, 0.78f, 1))); });
  icons.emplace_back("vibration_off", [](glm::vec2 p) {
    const float slash = Segment(p, {0.18f, 0.16f}, {0.82f, 0.84f}, 0.04f);
    // A wider stroke is cut from the phone before the slash is added, leaving a gap of 0.05 on
    // each side. Cutting after the union would remove the slash as well.
    return Union(Subtract(Phone(p), Segment(p, {0.18f, 0.16f}, {0.82f, 0.84f}, 0.09f)), slash);
  });
  icons.emplace_back("lock", [](glm::vec2 p) {
    const float body = RoundBox(p, {0.5f, 0.36f}, {0.26f, 0.2f}, 0.06f);
    // Only the ring's upper half is kept, from y 0.58. The legs start at that height, at 0.5 plus
    // and minus the radius 0.16 and with the same half width, so they continue it without a step.
    // They end at y 0.5, inside the body, whose top is 0.56.
    const float shackle = Intersect(Ring(Circle(p, {0.5f, 0.58f}, 0.16f), 0.05f), 0.58f - p.y);
    const float legs = Union(Segment(p, {0.34f, 0.5f}, {0.34f, 0.58f}, 0.05f), Segment(p, {0.66f, 0.5f}, {0.66f, 0.58f}, 0.05f));
    const float hole = Union(Circle(p, {0.5f, 0.4f}, 0.05f), Segment(p, {0.5f, 0.4f}, {0.5f, 0.28f}, 0.025f));
    return Subtract(Union(body, Union(shackle, legs)), hole);
  });
  icons.emplace_back("ad", [](glm::vec2 p) {
    const float badge = RoundBox(p, {0.5f, 0.5f}, {0.4f, 0.3f}, 0.1f);
    return Subtract(badge, Polygon(p, {{0.41f, 0.34f}, {0.66f, 0.5f}, {0.41f, 0.66f}}));
  });
  icons.emplace_back("close", [](glm::vec2 p) {
    return Union(Segment(p, {0.25f, 0.25f}, {0.75f, 0.75f}, 0.075f), Segment(p, {0.25f, 0.75f}, {0.75f, 0.25f}, 0.075f));
  });
  icons.emplace_back("star", [](glm::vec2 p) { return Polygon(p, StarPoints({0.5f, 0.47f}, 0.44f, 0.2f, 5, 90)); });
  icons.emplace_back("star_empty", [](glm::vec2 p) {
    const float outer = Polygon(p, StarPoints({0.5f, 0.47f}, 0.44f, 0.2f, 5, 90));
    // Both radii of the inner star are three quarters of the outer ones, so the hole has the same
    // proportions as the star.
    return Subtract(outer, Polygon(p, StarPoints({0.5f, 0.47f}, 0.33f, 0.15f, 5, 90)));
  });
  icons.emplace_back("offline", [](glm::vec2 p) {
    const glm::vec2 c(0.5f, 0.26f);
    // The wedge reaches beyond the unit square so that its top edge does not clip the arcs, the
    // highest of which ends at y 0.78. The dot at c is added without the wedge and stays a full
    // circle.
    const float wedge = Polygon(p, {c, {-0.2f, 1.1f}, {1.2f, 1.1f}});
    float d = Circle(p, c, 0.07f);
    for (float r : {0.2f, 0.34f, 0.48f}) d = Union(d, Intersect(Ring(Circle(p, c, r), 0.04f), wedge));
    return d;
  });
  icons.emplace_back("hand", [](glm::vec2 p) {
    // The corner radius equals the half width, so the fingertip is a full half circle.
    const float finger = RoundBox(p, {0.44f, 0.68f}, {0.075f, 0.24f}, 0.075f);
    const float palm = RoundBox(p, {0.52f, 0.3f}, {0.2f, 0.2f}, 0.09f);
    const float knuckles = Union(RoundBox(p, {0.6f, 0.47f}, {0.065f, 0.1f}, 0.06f), RoundBox(p, {0.72f, 0.43f}, {0.06f, 0.09f}, 0.055f));
    const float thumb = Segment(p, {0.34f, 0.36f}, {0.2f, 0.5f}, 0.06f);
    return Union(Union(finger, palm), Union(knuckles, thumb));
  });
  icons.emplace_back("dot", [](glm::vec2 p) { return Circle(p, {0.5f, 0.5f}, 0.46f); });
  icons.emplace_back("new", [](glm::vec2 p) {
    return Subtract(Polygon(p, StarPoints({0.5f, 0.5f}, 0.48f, 0.38f, 14, 90)), Letters(p));
  });
  // the heads-up screen buttons: skins (a painter's palette), the album of simples, the rank road
  icons.emplace_back("palette", [](glm::vec2 p) {
    float d = Subtract(Circle(p, {0.5f, 0.5f}, 0.42f), Circle(p, {0.7f, 0.3f}, 0.1f));
    for (glm::vec2 c : {glm::vec2{0.3f, 0.58f}, glm::vec2{0.46f, 0.74f}, glm::vec2{0.67f, 0.68f}, glm::vec2{0.36f, 0.34f}})
      d = Subtract(d, Circle(p, c, 0.075f));
    return d;
  });
  icons.emplace_back("album", [](glm::vec2 p) {
    float d = RoundBox(p, {0.3f, 0.7f}, {0.15f, 0.15f}, 0.05f);
    d = Union(d, RoundBox(p, {0.7f, 0.7f}, {0.15f, 0.15f}, 0.05f));
    d = Union(d, RoundBox(p, {0.3f, 0.3f}, {0.15f, 0.15f}, 0.05f));
    return Union(d, Polygon(p, StarPoints({0.7f, 0.29f}, 0.19f, 0.085f, 5, 90)));
  });
  icons.emplace_back("road", [](glm::vec2 p) {
    // The three blocks differ in height but share a bottom at y 0.1: 0.3 - 0.2, 0.22 - 0.12 and
    // 0.18 - 0.08. Changing a half height means moving the centre by the same amount.
    float d = RoundBox(p, {0.5f, 0.3f}, {0.11f, 0.2f}, 0.03f);
    d = Union(d, RoundBox(p, {0.24f, 0.22f}, {0.11f, 0.12f}, 0.03f));
    d = Union(d, RoundBox(p, {0.76f, 0.18f}, {0.11f, 0.08f}, 0.03f));
    return Union(d, Polygon(p, StarPoints({0.5f, 0.72f}, 0.2f, 0.09f, 5, 90)));
  });
  icons.emplace_back("menu", [](glm::vec2 p) {
    float d = Segment(p, {0.24f, 0.3f}, {0.76f, 0.3f}, 0.06f);
    d = Union(d, Segment(p, {0.24f, 0.5f}, {0.76f, 0.5f}, 0.06f));
    return Union(d, Segment(p, {0.24f, 0.7f}, {0.76f, 0.7f}, 0.06f));
  });
  icons.emplace_back("arrow", [](glm::vec2 p) {
    // The shaft ends inside the head, which hides its round cap.
    return Union(Segment(p, {0.2f, 0.5f}, {0.6f, 0.5f}, 0.07f), Polygon(p, {{0.5f, 0.26f}, {0.84f, 0.5f}, {0.5f, 0.74f}}));
  });
  icons.emplace_back("check", [](glm::vec2 p) {
    // Both strokes meet at (0.42, 0.3), where their round ends fill the corner.
    return Union(Segment(p, {0.2f, 0.52f}, {0.42f, 0.3f}, 0.075f), Segment(p, {0.42f, 0.3f}, {0.8f, 0.72f}, 0.075f));
  });
  icons.emplace_back("trophy", [](glm::vec2 p) {
    // The circle would reach y 0.93; cutting it at 0.86 gives the bowl a flat rim.
    const float bowl = Intersect(Circle(p, {0.5f, 0.66f}, 0.27f), p.y - 0.86f);
    const float handles = Union(Ring(Circle(p, {0.24f, 0.68f}, 0.09f), 0.03f), Ring(Circle(p, {0.76f, 0.68f}, 0.09f), 0.03f));
    const float stem = RoundBox(p, {0.5f, 0.3f}, {0.05f, 0.1f}, 0.01f);
    const float base = RoundBox(p, {0.5f, 0.15f}, {0.2f, 0.06f}, 0.03f);
    return Union(Union(bowl, handles), Union(stem, base));
  });
  return icons;
}

}  // namespace

// The ramp is one pixel wide and centred on the edge: distance 0 gives 0.5, half a pixel inside
// gives 1 and half a pixel outside gives 0. Distance and pixel must be in the same unit, and pixel
// must not be zero.
float Coverage(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }

// The order of the list is also the left-to-right order in ContactSheet.
std::vector<KitImage> MakeUiKit() {
  std::vector<KitImage> kit;
  // 9-slice borders: card 96, pills and bars 64 (half the height, so any height keeps them round)
  kit.push_back({"card.png", Panel(256, 256, 56, 28, 26, 10)});
  kit.push_back({"pill.png", Panel(256, 128, 46, 18, 16, 7)});
  // Size, radius and margin match pill.png, so swapping the two does not shift the body; only the
  // shade and the shadow differ.
  kit.push_back({"pill_pressed.png", Panel(256, 128, 46, 18, 8, 2, 0.86f)});
  // A shadowAlpha of 0 removes the shadow, while blur stays at 1 because Panel divides by it.
  kit.push_back({"bar.png", Panel(128, 64, 24, 8, 1, 0, 1, 0)});
  // The three cell images share size, radius and margin, so a cell can change state without
  // changing its outline.
  kit.push_back({"cell_active.png", RingedPanel(256, 256, 48, 14, 14, {1.0f, 0.45f, 0.68f})});
  kit.push_back({"cell_locked.png", Panel(256, 256, 48, 14, 10, 2, 0.84f)});
  kit.push_back({"cell.png", Panel(256, 256, 48, 14, 10, 2)});  // an album cell, as big as the two above
  for (auto& [name, shape] : Icons()) kit.push_back({"icon_" + name + ".png", Icon(shape)});
  // milestones of the rank road: reached (pink) and ahead (grey), white text on both
  kit.push_back({"milestone_reached.png", Tinted(Icon([](glm::vec2 p) { return Circle(p, {0.5f, 0.5f}, 0.46f); }), {1.0f, 0.45f, 0.68f})});
  kit.push_back({"milestone_locked.png", Tinted(Icon([](glm::vec2 p) { return Circle(p, {0.5f, 0.5f}, 0.46f); }), {0.76f, 0.73f, 0.82f})});
  return kit;
}

}  // namespace uikit

namespace uikit {

engine::Image ContactSheet(const std::vector<KitImage>& kit) {
  int width = 0, height = 0;
  // Each image is followed by a gap of 8, the last one too: widths 256 and 128 give 400. The x0
  // step below must add the same amount or the images would leave their columns.
  for (const KitImage& item : kit) width += item.image.Width() + 8, height = std::max(height, item.image.Height());
  engine::Image sheet = engine::Image::Filled(width, height, 60, 40, 90);
  std::vector<std::uint8_t>& out = sheet.MutablePixels();
  int x0 = 0;
  for (const KitImage& item : kit) {
    const std::vector<std::uint8_t>& in = item.image.Pixels();
    for (int y = 0; y < item.image.Height(); ++y)
      for (int x = 0; x < item.image.Width(); ++x) {
        const size_t s = static_cast<size_t>((y * item.image.Width() + x) * 4);
        // All images start at row 0 of the sheet, so the ground shows beyond the last row of
        // shorter ones.
        const size_t d = static_cast<size_t>((y * width + x0 + x) * 4);
        const float a = in[s + 3] / 255.0f;
        // Only colour is blended; the sheet keeps its own alpha. White with alpha 128 over a
        // ground of 60 gives 157.88, cut to 157.
        for (int c = 0; c < 3; ++c) out[d + c] = static_cast<std::uint8_t>(in[s + c] * a + out[d + c] * (1 - a));
      }
    x0 += item.image.Width() + 8;
  }
  return sheet;
}

}  // namespace uikit
