/*
 * Draws toy outlines from a table of named shapes and brings them to a requested size. Each table
 * entry is a function that builds its points on demand, by sampling a radius or a curve over one
 * full turn or by listing corners. Make looks up the name, runs the entry and hands the points to
 * Fit, so an entry may use whatever scale and position suits its formula. The table is built on
 * first use and shared by Make and Names.
 */
#include "gameplay/ToyOutlines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <glm/gtc/constants.hpp>

namespace {
constexpr float kPi = glm::pi<float>();
// One sample every 3.75°. The eight teeth of "gear" get twelve samples each.
constexpr int kSamples = 96;

using Radius = std::function<float(float)>;
using Curve = std::function<glm::vec2(float)>;

// A smooth bell that is 1 at the angle `at` and about 0.37 one width away.
float Bump(float theta, float at, float width) {
  // Wraps the difference into -π to π, so a bump near angle 0 is whole on both sides of the seam
  // and `at` may be negative.
  float d = std::remainder(theta - at, 2 * kPi);
  return std::exp(-(d / width) * (d / width));
}

float Spike(float theta, float at, float width) {
  float d = std::abs(std::remainder(theta - at, 2 * kPi));
  return std::max(0.0f, 1 - d / width);
}

// Samples counterclockwise from angle 0. The angle 2π is left out, as it would repeat the first
// point.
Polygon2D::Points FromRadius(const Radius& r) {
  Polygon2D::Points points;
  for (int i = 0; i < kSamples; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / kSamples;
    points.emplace_back(r(t) * std::cos(t), r(t) * std::sin(t));
  }
  return points;
}

Polygon2D::Points FromCurve(const Curve& c) {
  Polygon2D::Points points;
  for (int i = 0; i < kSamples; ++i) points.push_back(c(2 * kPi * static_cast<float>(i) / kSamples));
  return points;
}

// Alternates outer tips of radius 1 with inner corners, starting with a tip straight up. Five tips
// make ten points, 36° apart.
Polygon2D::Points Star(int tips, float inner) {
  Polygon2D::Points points;
  for (int i = 0; i < tips * 2; ++i) {
    const float t = kPi / 2 + kPi * static_cast<float>(i) / tips;
    const float r = i % 2 == 0 ? 1.0f : inner;
    points.emplace_back(r * std::cos(t), r * std::sin(t));
  }
  return points;
}

// The turn is the angle of the first corner: π/2 stands the triangle on its base, and π/8 gives
// the octagon an upright side.
Polygon2D::Points Regular(int sides, float turn) {
  Polygon2D::Points points;
  for (int i = 0; i < sides; ++i) {
    const float t = turn + 2 * kPi * static_cast<float>(i) / sides;
    points.emplace_back(std::cos(t), std::sin(t));
  }
  return points;
}

// The std::less<> comparator lets Make search by string_view without building a string.
const std::map<std::string, std::function<Polygon2D::Points()>, std::less<>>& Library() {
  static const std::map<std::string, std::function<Polygon2D::Points()>, std::less<>> shapes = {
      {"circle", [] { return FromRadius([](float) { return 1.0f; }); }},
      {"ellipse", [] { return FromCurve([](float t) { return glm::vec2(1.2f * std::cos(t), 0.85f * std::sin(t)); }); }},
      {"heart", [] {
         return FromCurve([](float t) {
           const float s = std::sin(t);
           // Starts in the notch at (0, 5) and runs clockwise to the point at (0, -17). It is 32
           // units wide, which Fit scales down.
           return glm::vec2(16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
         });
       }},
      {"star", [] { return Star(5, 0.55f); }},
      {"star6", [] { return Star(6, 0.62f); }},
      {"triangle", [] { return Regular(3, kPi / 2); }},
      {"diamond", [] { return Polygon2D::Points{{0, -1.2f}, {0.8f, 0}, {0, 1.2f}, {-0.8f, 0}}; }},
      {"hexagon", [] { return Regular(6, 0); }},
      {"octagon", [] { return Regular(8, kPi / 8); }},
      {"square", [] {
         return FromCurve([](float t) {
           const float c = std::cos(t), s = std::sin(t);
           // The square roots give x⁴ + y⁴ = 1, a square with rounded corners: at 45° it reaches
           // 0.84 each way, where a circle has 0.71. The root is taken of the absolute value and
           // copysign restores the side.
           return glm::vec2(std::copysign(std::pow(std::abs(c), 0.5f), c), std::copysign(std::pow(std::abs(s), 0.5f), s));
         });
       }},
      {"flower", [] { return FromRadius([](float t) { return 0.75f + 0.25f * std::cos(5 * t - kPi / 2); }); }},
      {"clover", [] { return FromRadius([](float t) { return 0.62f + 0.38f * std::pow(std::abs(std::cos(2 * t)), 0.6f); }); }},
      {"gear", [] { return FromRadius([](float t) { return 0.88f + 0.12f * std::tanh(4 * std::sin(8 * t)); }); }},
      {"sun", [] { return FromRadius([](float t) { return 0.82f + 0.18f * std::abs(std::cos(6 * t)); }); }},
      {"cloud", [] {
         return FromCurve([](float t) {
           // The absolute sine repeats every 2π/7, which makes seven puffs and closes without a
           // step at 2π.
           const float k = 1 + 0.12f * std::abs(std::sin(3.5f * t));
           return glm::vec2(1.25f * k * std::cos(t), 0.8f * k * std::sin(t));
         });
       }},
      {"egg", [] {
         // The sine term narrows the upper half and widens the lower one.
         return FromCurve([](float t) { return glm::vec2(0.78f * std::cos(t) * (1 - 0.16f * std::sin(t)), std::sin(t)); });
       }},
      {"drop", [] {
         return FromCurve([](float t) {
           // Zero at the top and 1 at the bottom, so the width closes to a point at the top. The
           // height's two factors meet where sin(t) is 0, so the change between them leaves no
           // jump.
           const float tip = std::pow(std::abs(std::sin((t - kPi / 2) / 2)), 1.5f);
           return glm::vec2(0.85f * std::cos(t) * tip, 0.2f + 0.95f * std::sin(t) * (std::sin(t) > 0 ? 1.1f : 0.9f));
         });
       }},
      {"cat", [] {
         // Ears at about 54° and its mirror image, π minus the angle; their tips reach 0.82 + 0.5
         // = 1.32.
         return FromRadius([](float t) { return 0.82f + 0.5f * (Spike(t, 0.95f, 0.35f) + Spike(t, kPi - 0.95f, 0.35f)); });
       }},
      {"bear", [] {
         return FromRadius([](float t) { return 0.8f + 0.3f * (Bump(t, kPi / 4, 0.28f) + Bump(t, 3 * kPi / 4, 0.28f)); });
       }},
      {"mouse", [] {
         return FromRadius([](float t) { return 0.72f + 0.45f * (Bump(t, 0.7f, 0.38f) + Bump(t, kPi - 0.7f, 0.38f)); });
       }},
      {"bunny", [] {
         return FromRadius([](float t) { return 0.7f + 0.75f * (Bump(t, 1.3f, 0.16f) + Bump(t, kPi - 1.3f, 0.16f)); });
       }},
      {"fish", [] {
         return FromCurve([](float t) {
           // Two bumps on either side of π form the tail on the left, and the narrow negative one
           // cuts the notch between them.
           const float r = 1 + 0.45f * (Bump(t, kPi - 0.42f, 0.2f) + Bump(t, kPi + 0.42f, 0.2f)) - 0.25f * Bump(t, kPi, 0.1f);
           return glm::vec2(1.1f * r * std::cos(t), 0.62f * r * std::sin(t));
         });
       }},
      {"turtle", [] {
         return FromRadius([](float t) {
           float r = 0.82f + 0.35f * Bump(t, kPi / 2, 0.22f);
           // Two legs above the middle and two below; -0.6 works as an angle because Bump wraps
           // it.
           for (float leg : {0.5f, kPi - 0.5f, kPi + 0.6f, -0.6f}) r += 0.22f * Bump(t, leg, 0.18f);
           return r;
         });
       }},
      {"apple", [] {
         return FromRadius([](float t) { return 0.95f - 0.22f * Bump(t, kPi / 2, 0.3f) - 0.08f * Bump(t, -kPi / 2, 0.3f); });
       }},
      {"pumpkin", [] {
         return FromCurve([](float t) {
           const float k = 1 + 0.05f * std::cos(10 * t);
           return glm::vec2(1.15f * k * std::cos(t), 0.85f * k * std::sin(t));
         });
       }},
      {"butterfly", [] { return FromRadius([](float t) { return 0.42f + 0.58f * std::pow(std::abs(std::sin(2 * t)), 0.7f); }); }},
      {"leaf", [] {
         return FromCurve([](float t) {
           const float s = std::sin(t);
           // Raises the sine to the power 1.4 while keeping its sign, so the ends taper more than
           // an ellipse's.
           const glm::vec2 p(std::cos(t), 0.5f * s * std::pow(std::abs(s), 0.4f));
           // Rotates the leaf by about 37°; 0.8 and 0.6 are the cosine and sine, so its size is
           // unchanged.
           return glm::vec2(p.x * 0.8f - p.y * 0.6f, p.x * 0.6f + p.y * 0.8f);
         });
       }},
      {"shield", [] {
         return Polygon2D::Points{{-0.9f, 0.9f}, {-0.3f, 1.0f}, {0.3f, 1.0f}, {0.9f, 0.9f}, {0.85f, 0.1f},
                                  {0.55f, -0.55f}, {0, -1.0f}, {-0.55f, -0.55f}, {-0.85f, 0.1f}};
       }},
      {"house", [] { return Polygon2D::Points{{-0.8f, -1}, {0.8f, -1}, {0.8f, 0.2f}, {0, 1}, {-0.8f, 0.2f}}; }},
  };
  return shapes;
}
}  // namespace

// Centres the outline's bounding box on the origin and scales its longer side to size, keeping the
// proportions. An ellipse of 2.4 by 1.7 at size 3 becomes 3 by 2.125. The outline must have some
// extent, since that is the divisor.
Polygon2D::Points ToyOutlines::Fit(Polygon2D::Points outline, float size) {
  glm::vec2 min, max;
  Polygon2D::Bounds(outline, min, max);
  const glm::vec2 centre = (min + max) * 0.5f;
  const float extent = std::max(max.x - min.x, max.y - min.y);
  for (glm::vec2& p : outline) p = (p - centre) * (size / extent);
  return Polygon2D::Clean(std::move(outline));
}

// Names must match exactly; an unknown one gives nullopt, which ToyLayout::Outline turns into an
// error.
std::optional<Polygon2D::Points> ToyOutlines::Make(std::string_view shape, float size) {
  const auto& shapes = Library();
  auto it = shapes.find(shape);
  if (it == shapes.end()) return std::nullopt;
  return Fit(it->second(), size);
}

// Copied from the map once, so the names come in alphabetical order and the returned reference
// stays usable between calls.
const std::vector<std::string>& ToyOutlines::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const auto& [name, make] : Library()) all.push_back(name);
    return all;
  }();
  return names;
}
