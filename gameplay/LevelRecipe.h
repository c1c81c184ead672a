#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "gameplay/Polygon2D.h"

namespace engine {
class FieldReader;
}

// The authored description of one level: the toy's outline, how it is cut into parts, the bubble
// lattice, where each part waits in the tray, the zones of the frame and the crystal count.
// Toy coordinates are relative to the toy's centre; tray places are relative to the level's root.
//
//   {"name": "Heart 3", "outline": "heart" | [[x, y], ...], "size": 3.2,
//    "cut": {"kind": "none" | "vertical" | "horizontal" | "grid" | "radial", "at": [...], "atY": [...]},
//    "lattice": {"spacing": 0.5, "radius": 0.19, "height": 0.14, "layout": "hex" | "square", "offset": [x, y]},
//    "depth": 0.3, "toyCenter": [0, 1.2], "trayScale": 0.75, "tray": [[x, y], ...],
//    "zones": [{"colliders": [{"center": [x, y], "size": [w, h]}]}, ...],
//    "colors": [[r, g, b], ...], "crystals": 5, "sounds": "<SoundData path>", "bonus": false}
//
// The lattice has a point at the toy's centre moved by "offset" (default none), so cut lines can run
// between the bubbles. Cut lines are x values (vertical), y values (horizontal) or angles in degrees around the centre
// (radial). Zone collider centres are relative to their part's centre. Without "zones" every part
// gets one collider over its middle.
struct LevelRecipe {
  struct ZoneCollider {
    glm::vec2 center{0};
    glm::vec2 size{0};
  };

  std::string name;
  std::string outlineShape;  // empty when the outline is given as points
  Polygon2D::Points outlinePoints;
  float size = 3;
  std::string cutKind = "none";
  std::vector<float> cutAt;
  std::vector<float> cutAtY;
  float spacing = 0.5f;
  float bubbleRadius = 0.19f;
  float bubbleHeight = 0.14f;
  std::string layout = "hex";
  glm::vec2 latticeOffset{0};
  float depth = 0.3f;
  glm::vec2 toyCenter{0, 1.2f};
  float trayScale = 0.75f;
  std::vector<glm::vec2> tray;
  bool zonesAuthored = false;
  std::vector<std::vector<ZoneCollider>> zones;
  std::vector<engine::Color> colors;
  int crystals = 5;
  std::string sounds;
  bool bonus = false;

  // Throws engine::AssetError naming the field of the wrong shape.
  static LevelRecipe Read(const engine::FieldReader& fields);
};
