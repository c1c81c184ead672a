#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "gameplay/LevelRecipe.h"
#include "gameplay/Polygon2D.h"

// The toy a recipe describes, worked out: each part's outline, its bubbles, its zone colliders
// and the parts it shares an edge with; and every reason the recipe cannot make a level.
struct ToyLayout {
  struct Part {
    Polygon2D::Points outline;  // relative to the part's centre
    glm::vec2 center{0};        // relative to the toy's centre
    std::vector<glm::vec2> bubbles;  // relative to the part's centre
    std::vector<LevelRecipe::ZoneCollider> zoneColliders;  // relative to the part's centre
    std::vector<int> neighbours;
    glm::vec2 tray{0};  // relative to the level's root
  };

  Polygon2D::Points outline;  // relative to the toy's centre
  std::vector<Part> parts;
  std::vector<std::string> errors;

  static ToyLayout Build(const LevelRecipe& recipe);
  // The cheap half of Build: the outline, the parts, the tray and the zones, with every fault they
  // show, but no bubbles and no neighbours. A catalogue checks each of its recipes this far when it
  // loads and leaves the rest for the levels actually built.
  static ToyLayout Outline(const LevelRecipe& recipe);
  // The rest of Build for a layout Outline made: bubbles, neighbours, and the faults only they show
  // (a part in islands, more crystals than bubbles).
  void Complete(const LevelRecipe& recipe);
  bool IsValid() const { return errors.empty(); }
  int BubbleCount() const;
  // "level recipe 'name': first reason; second reason"
  std::string ErrorText(const std::string& recipeName) const;
};
