#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/Polygon2D.h"

// The named toy outlines recipes can ask for: hearts, stars, animal heads, fruit and plain shapes.
// Each comes centred on the origin, counter-clockwise, its larger extent equal to size.
class ToyOutlines {
 public:
  static std::optional<Polygon2D::Points> Make(std::string_view shape, float size);
  static const std::vector<std::string>& Names();
  // The outline scaled so that its larger extent is size, centred on its box.
  static Polygon2D::Points Fit(Polygon2D::Points outline, float size);
};
