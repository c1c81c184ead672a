/*
 * Works out from a level recipe where each piece of a toy lies, what it carries and why the recipe
 * may be unfit to play. The outline is cut by half-planes into parts, which are then given tray
 * places and zones, and later bubbles and neighbours. Outline does the first half and Complete the
 * second, and Complete relies on the parts, in the order the cut made them. Faults are gathered as
 * text in the layout's error list instead of stopping at the first, so one pass can report
 * several. Parts, tray places and zones are matched purely by index.
 */
#include "gameplay/ToyLayout.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "gameplay/ToyOutlines.h"

namespace {
constexpr float kPi = glm::pi<float>();
// Free space kept between a bubble's rim and its part's edge, on top of the bubble's radius.
constexpr float kBubbleMargin = 0.05f;
// Parts whose common border is shorter than this do not count as neighbours, so touching at a
// corner is not enough.
constexpr float kSharedEdge = 0.05f;
// Together with kLargestToy this bounds the island check: a toy 20 units wide is about 500 samples
// across.
constexpr float kSampleStep = 0.04f;
constexpr float kLargestToy = 20.0f;
constexpr float kFinestSpacing = 0.05f;
constexpr size_t kMostParts = 16;

// Holds the points p with dot(normal, p) <= offset. A Region is the intersection of its
// half-planes, so a Region with none of them covers the whole plane.
struct HalfPlane {
  glm::vec2 normal;
  float offset;
};
using Region = std::vector<HalfPlane>;

// Turns n cut positions into n + 1 strips, ordered along the axis whatever order the recipe lists
// them in. Cuts {1, -1} along x give x <= -1, then -1 <= x <= 1, then x >= 1. No cuts give one
// unbounded strip.
std::vector<Region> Strips(std::vector<float> at, glm::vec2 axis) {
  std::sort(at.begin(), at.end());
  std::vector<Region> regions(at.size() + 1);
  for (size_t i = 0; i < at.size(); ++i) {
    regions[i].push_back({axis, at[i]});
    // Negating both sides turns "at most" into "at least", so this same cut is the lower bound of
    // the next strip.
    regions[i + 1].push_back({-axis, -at[i]});
  }
  return regions;
}

// Each wedge runs from one sorted angle to the next, and the last one wraps round to the first
// plus 360. Angles 0, 120 and 240 give 0 to 120, 120 to 240 and 240 to 360.
std::vector<Region> Wedges(std::vector<float> degrees, std::vector<std::string>& errors) {
  std::sort(degrees.begin(), degrees.end());
  std::vector<Region> regions;
  for (size_t i = 0; i < degrees.size(); ++i) {
    const float a = degrees[i], b = i + 1 < degrees.size() ? degrees[i + 1] : degrees[0] + 360;
    // Two half-planes can only intersect in a wedge narrower than 180°, so a wider one would lose
    // area. A width of zero comes from a repeated angle.
    if (b - a >= 180 || b - a <= 0) {
      errors.push_back(fmt::format("cut: the wedge from {}° to {}° must be narrower than 180°", a, b));
      continue;
    }
    const glm::vec2 da(std::cos(a * kPi / 180), std::sin(a * kPi / 180));
    const glm::vec2 db(std::cos(b * kPi / 180), std::sin(b * kPi / 180));
    // Both borders pass through the toy's centre, hence the zero offsets. The first normal points
    // clockwise out of the wedge and the second counterclockwise: from 0° to 90° they are (0, -1)
    // and (-1, 0), which leaves y >= 0 and x >= 0.
    regions.push_back({{{da.y, -da.x}, 0}, {{-db.y, db.x}, 0}});
  }
  return regions;
}

// The order of the result becomes the order of the parts, and so decides which tray place and zone
// each one gets. An empty list means the cut failed, while "none" gives one region without limits.
std::vector<Region> Regions(const LevelRecipe& recipe, std::vector<std::string>& errors) {
  if (recipe.cutKind == "none") return {Region{}};
  if (recipe.cutKind == "vertical") return Strips(recipe.cutAt, {1, 0});
  if (recipe.cutKind == "horizontal") return Strips(recipe.cutAt, {0, 1});
  if (recipe.cutKind == "radial") {
    if (recipe.cutAt.size() < 2) {
      errors.push_back("cut: a radial cut needs at least two angles");
      return {};
    }
    return Wedges(recipe.cutAt, errors);
  }
  if (recipe.cutKind == "grid") {
    std::vector<Region> grid;
    for (const Region& column : Strips(recipe.cutAt, {1, 0}))
      for (const Region& row : Strips(recipe.cutAtY, {0, 1})) {
        // A cell must satisfy its column's limits and its row's, so the half-planes are simply
        // joined. Cells go column by column, each from the bottom up: one cut each way gives lower
        // left, upper left, lower right, upper right.
        Region cell = column;
        cell.insert(cell.end(), row.begin(), row.end());
        grid.push_back(cell);
      }
    return grid;
  }
  errors.push_back("cut: unknown kind '" + recipe.cutKind + "'");
  return {};
}

bool InRegion(const Region& region, glm::vec2 p) {
  return std::all_of(region.begin(), region.end(), [p](const HalfPlane& h) { return glm::dot(h.normal, p) <= h.offset; });
}

// Samples the part on a fine grid and counts the islands the samples form (four-way neighbours).
// A row's samples inside the part come as runs, and two runs of neighbouring rows that share a
// column are one island; joining runs instead of flooding samples keeps this cheap.
int Islands(const Polygon2D::Points& outline, const Region& region, const Polygon2D::Points& part) {
  // The part only supplies the area to scan; membership is tested against the uncut outline and
  // the region.
  glm::vec2 min, max;
  Polygon2D::Bounds(part, min, max);
  const int w = static_cast<int>((max.x - min.x) / kSampleStep) + 1, h = static_cast<int>((max.y - min.y) / kSampleStep) + 1;
  struct Run {
    int from, to;  // columns [from, to)
    // Index of another run of the same island, or the run's own index if it is the island's root.
    size_t parent;
    // Samples in the island, kept up to date only at its root.
    int cells;
  };
  std::vector<Run> runs;
  const auto root = [&runs](size_t r) {
    while (runs[r].parent != r) {
      // Points each visited run at its grandparent, which shortens the chain for later lookups.
      runs[r].parent = runs[runs[r].parent].parent;
      r = runs[r].parent;
    }
    return r;
  };
  std::vector<float> crossings;
  size_t previousRow = 0;  // the first run of the row below
  for (int y = 0; y < h; ++y) {
    // a row of samples shares its height, so the outline's crossings of it are found once
    Polygon2D::RowCrossings(outline, (min + glm::vec2(0.5f, y + 0.5f) * kSampleStep).y, crossings);
    const size_t thisRow = runs.size();
    const auto inside = [&](int column) {
      const glm::vec2 p = min + glm::vec2(column + 0.5f, y + 0.5f) * kSampleStep;
      return Polygon2D::InsideOnRow(crossings, p.x) && InRegion(region, p);
    };
    for (int x = 0; x < w;) {
      if (!inside(x)) {
        ++x;
        continue;
      }
      int to = x + 1;
      while (to < w && inside(to)) ++to;
      const size_t self = runs.size();
      runs.push_back({x, to, self, to - x});
      for (size_t below = previousRow; below < thisRow; ++below) {
        // The ranges are half-open, so [2, 5) and [5, 8) share no column and stay apart: a
        // diagonal touch does not connect.
        if (runs[below].to <= x || runs[below].from >= to) continue;
        const size_t a = root(self), b = root(below);
        // Two runs can meet through several runs below, as in a ring. Joining a root to itself
        // would count its cells twice.
        if (a == b) continue;
        runs[b].parent = a;
        runs[a].cells += runs[b].cells;
      }
      x = to;
    }
    // After a row without runs this equals runs.size(), so the next row finds nothing below it to
    // join.
    previousRow = thisRow;
  }
  int islands = 0;
  for (size_t r = 0; r < runs.size(); ++r)
    if (runs[r].parent == r && runs[r].cells > 4) ++islands;  // slivers of a sample or two are rounding, not islands
  return islands;
}

// Covers the outline's box with points around latticeOffset, in the toy's coordinates. Points
// outside the outline are included; PlaceBubbles drops them.
std::vector<glm::vec2> Lattice(const LevelRecipe& recipe, const Polygon2D::Points& outline) {
  std::vector<glm::vec2> points;
  glm::vec2 min, max;
  Polygon2D::Bounds(outline, min, max);
  const bool hex = recipe.layout != "square";
  // The factor is √3/2. With odd rows shifted by half a spacing, the nearest points of
  // neighbouring rows are then one spacing apart: (0.5, 0.866) lies at distance 1 from the origin.
  const float rowStep = hex ? recipe.spacing * 0.8660254f : recipe.spacing;
  const glm::vec2 offset = recipe.latticeOffset;
  // The lattice grows from its offset, so the offset's size is added to the reach. With a reach of
  // 2, an offset of 0.5 and a step of 1, three rows each way span -2.5 to 3.5.
  const int rows = static_cast<int>(std::ceil((std::max(-min.y, max.y) + std::fabs(offset.y)) / rowStep));
  // The extra column makes up for the half-spacing shift of the odd rows.
  const int columns = static_cast<int>(std::ceil((std::max(-min.x, max.x) + std::fabs(offset.x)) / recipe.spacing)) + 1;
  for (int j = -rows; j <= rows; ++j)
    for (int i = -columns; i <= columns; ++i) {
      const float shift = hex && (j & 1) ? recipe.spacing * 0.5f : 0.0f;
      points.emplace_back(offset.x + i * recipe.spacing + shift, offset.y + j * rowStep);
    }
  return points;
}

void CheckLattice(const LevelRecipe& recipe, std::vector<std::string>& errors) {
  // The negated comparisons also reject NaN. The lower limit on spacing keeps Lattice from
  // dividing by zero and bounds how many points it makes.
  if (!(recipe.spacing >= kFinestSpacing) || !(recipe.bubbleRadius > 0) || !(recipe.bubbleHeight > 0))
    errors.push_back(fmt::format("lattice: spacing must be at least {}, radius and height positive", kFinestSpacing));
  else if (!(std::fabs(recipe.latticeOffset.x) <= kLargestToy && std::fabs(recipe.latticeOffset.y) <= kLargestToy))
    errors.push_back(fmt::format("lattice: offset must lie within {} of the toy's centre", kLargestToy));
}

// Repeats the check into a scratch list, so a fault Outline has already reported is not listed
// twice.
bool IsLatticeSound(const LevelRecipe& recipe) {
  std::vector<std::string> errors;
  CheckLattice(recipe, errors);
  return errors.empty();
}

void PlaceBubbles(const LevelRecipe& recipe, ToyLayout& layout) {
  if (!IsLatticeSound(recipe)) return;  // the outline's checks have said why
  // a point outside a part's box lies outside the part: only the box is tested for most pairs
  std::vector<std::pair<glm::vec2, glm::vec2>> boxes;
  // Same order as the parts and relative to each part's centre, as the test below needs.
  for (const ToyLayout::Part& part : layout.parts) {
    glm::vec2 min, max;
    Polygon2D::Bounds(part.outline, min, max);
    boxes.emplace_back(min, max);
  }
  for (const glm::vec2& p : Lattice(recipe, layout.outline))
    for (size_t i = 0; i < layout.parts.size(); ++i) {
      ToyLayout::Part& part = layout.parts[i];
      // The lattice belongs to the whole toy, so its rows line up across a cut; only the stored
      // position is relative to the part.
      const glm::vec2 local = p - part.center;
      const auto& [min, max] = boxes[i];
      if (local.x < min.x || local.y < min.y || local.x > max.x || local.y > max.y) continue;
      // The whole bubble must fit, not just its centre: a radius of 0.3 needs 0.35 to the nearest
      // edge. A point too near a cut gives no bubble to either side.
      if (Polygon2D::Contains(part.outline, local) &&
          Polygon2D::DistanceToEdges(part.outline, local) >= recipe.bubbleRadius + kBubbleMargin)
        part.bubbles.push_back(local);
    }
}

void FindNeighbours(ToyLayout& layout) {
  for (size_t i = 0; i < layout.parts.size(); ++i)
    for (size_t j = i + 1; j < layout.parts.size(); ++j) {
      // Outlines are stored around their own centres, so both must be moved back into the toy's
      // coordinates before their edges can coincide.
      const auto a = Polygon2D::Translated(layout.parts[i].outline, layout.parts[i].center);
      const auto b = Polygon2D::Translated(layout.parts[j].outline, layout.parts[j].center);
      if (Polygon2D::SharedEdgeLength(a, b) < kSharedEdge) continue;
      layout.parts[i].neighbours.push_back(static_cast<int>(j));
      layout.parts[j].neighbours.push_back(static_cast<int>(i));
    }
}

void CutParts(const LevelRecipe& recipe, ToyLayout& layout) {
  const std::vector<Region> regions = Regions(recipe, layout.errors);
  // Checked before any clipping, so an excessive cut leaves no parts and Outline stops there. Four
  // cuts by three make 5 x 4 = 20 cells, over the limit.
  if (regions.size() > kMostParts) {
    layout.errors.push_back(fmt::format("cut: {} parts are more than {}", regions.size(), kMostParts));
    return;
  }
  for (const Region& region : regions) {
    Polygon2D::Points piece = layout.outline;
    for (const HalfPlane& h : region) piece = Polygon2D::ClipHalfPlane(piece, h.normal, h.offset);
    piece = Polygon2D::Clean(piece);
    // Counts the parts kept so far, not the regions: after a dropped piece the later parts move
    // down by one.
    const size_t index = layout.parts.size();
    // The sign of the area depends on the winding, so only its size is compared.
    if (piece.empty() || std::abs(Polygon2D::SignedArea(piece)) < 1e-3f) {
      layout.errors.push_back(fmt::format("part {} is empty: the cut misses the outline", index));
      continue;
    }
    ToyLayout::Part part;
    part.center = Polygon2D::Centroid(piece);
    part.outline = Polygon2D::Translated(piece, -part.center);
    layout.parts.push_back(std::move(part));
  }
}

struct Box {
  glm::vec2 min, max;
  // Strict comparisons let boxes touch along an edge without overlapping.
  bool Overlaps(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
  bool Contains(glm::vec2 p) const { return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y; }
};

// The part's box at its tray place and scale. It reads part.tray, so the places must be assigned
// first.
Box TrayBox(const ToyLayout::Part& part, float scale) {
  glm::vec2 min, max;
  Polygon2D::Bounds(part.outline, min, max);
  return {part.tray + min * scale, part.tray + max * scale};
}

void AssignTray(const LevelRecipe& recipe, ToyLayout& layout) {
  if (recipe.tray.size() != layout.parts.size()) {
    layout.errors.push_back(fmt::format("tray: {} places for {} parts", recipe.tray.size(), layout.parts.size()));
    return;
  }
  // All places are set before any test, because the loop below compares each part with the later
  // ones.
  for (size_t i = 0; i < layout.parts.size(); ++i) layout.parts[i].tray = recipe.tray[i];
  glm::vec2 min, max;
  Polygon2D::Bounds(layout.outline, min, max);
  const Box frame{recipe.toyCenter + min, recipe.toyCenter + max};
  for (size_t i = 0; i < layout.parts.size(); ++i) {
    const Box a = TrayBox(layout.parts[i], recipe.trayScale);
    if (a.Overlaps(frame)) layout.errors.push_back(fmt::format("part {} overlaps the frame in the tray", i));
    for (size_t j = i + 1; j < layout.parts.size(); ++j)
      if (a.Overlaps(TrayBox(layout.parts[j], recipe.trayScale)))
        layout.errors.push_back(fmt::format("parts {} and {} overlap in the tray", i, j));
  }
}

void DefaultZones(ToyLayout& layout) {
  for (ToyLayout::Part& part : layout.parts) {
    glm::vec2 min, max;
    Polygon2D::Bounds(part.outline, min, max);
    // A box at the part's centre, 0.6 of its bounding box each way: a part of 2 by 1 gets 1.2 by
    // 0.6.
    part.zoneColliders = {{glm::vec2(0), (max - min) * 0.6f}};
  }
}

void AssignZones(const LevelRecipe& recipe, ToyLayout& layout) {
  size_t zones = layout.parts.size();
  if (!recipe.zonesAuthored) {
    DefaultZones(layout);
  } else {
    // Only indices that have both a zone and a part are checked further; the surplus on either
    // side is reported below.
    zones = std::min(recipe.zones.size(), layout.parts.size());
    for (size_t i = recipe.zones.size(); i < layout.parts.size(); ++i)
      layout.errors.push_back(fmt::format("part {} has no zone", i));
    for (size_t i = layout.parts.size(); i < recipe.zones.size(); ++i)
      layout.errors.push_back(fmt::format("zone {} has no part", i));
    for (size_t i = 0; i < zones; ++i) layout.parts[i].zoneColliders = recipe.zones[i];
  }
  for (size_t i = 0; i < zones; ++i) {
    ToyLayout::Part& part = layout.parts[i];
    if (part.zoneColliders.empty()) layout.errors.push_back(fmt::format("part {} has no zone: zone {} has no collider", i, i));
    for (size_t c = 0; c < part.zoneColliders.size(); ++c) {
      const LevelRecipe::ZoneCollider& box = part.zoneColliders[c];
      const std::string which = fmt::format("zone {} collider {} cannot be reached", i, c);
      if (box.size.x <= 0 || box.size.y <= 0) {
        layout.errors.push_back(which + ": it has no size");
        continue;
      }
      // Default boxes are tested too, since the centre of a strongly concave part can lie outside
      // its outline.
      if (!Polygon2D::Contains(part.outline, box.center)) {
        layout.errors.push_back(which + ": its centre lies outside its part");
        continue;
      }
      const glm::vec2 world = recipe.toyCenter + part.center + box.center;
      for (size_t k = 0; k < layout.parts.size() && k < recipe.tray.size(); ++k)
        if (k != i && TrayBox(layout.parts[k], recipe.trayScale).Contains(world))
          layout.errors.push_back(which + fmt::format(": part {} lies over it in the tray", k));
    }
  }
}

// A part whose samples form more than one island would come apart in the player's hand.
void CheckIslands(const LevelRecipe& recipe, ToyLayout& layout) {
  std::vector<std::string> ignored;  // said by the outline's checks
  const std::vector<Region> regions = Regions(recipe, ignored);
  if (regions.size() != layout.parts.size()) return;  // an empty part is a fault of its own
  for (size_t i = 0; i < regions.size(); ++i) {
    const ToyLayout::Part& part = layout.parts[i];
    // Moved back to the toy's coordinates, which the outline and the region use.
    if (Islands(layout.outline, regions[i], Polygon2D::Translated(part.outline, part.center)) > 1)
      layout.errors.push_back(fmt::format("part {} falls apart into separate islands", i));
  }
}
}  // namespace

ToyLayout ToyLayout::Build(const LevelRecipe& recipe) {
  ToyLayout layout = Outline(recipe);
  if (!layout.parts.empty()) layout.Complete(recipe);
  return layout;
}

ToyLayout ToyLayout::Outline(const LevelRecipe& recipe) {
  ToyLayout layout;
  // Written as a negation so that NaN fails as well.
  if (!(recipe.size > 0 && recipe.size <= kLargestToy)) {
    layout.errors.push_back(fmt::format("size must lie between 0 and {}", kLargestToy));
    return layout;
  }
  if (!(recipe.depth > 0) || !(recipe.trayScale > 0)) layout.errors.push_back("depth and trayScale must be positive");
  if (!recipe.outlineShape.empty()) {
    if (auto outline = ToyOutlines::Make(recipe.outlineShape, recipe.size))
      layout.outline = *outline;
    else
      layout.errors.push_back("outline: unknown shape '" + recipe.outlineShape + "'");
  } else {
    // Authored points keep their own scale and position; recipe.size does not resize them.
    layout.outline = Polygon2D::Clean(recipe.outlinePoints);
    glm::vec2 min, max;
    Polygon2D::Bounds(layout.outline, min, max);
    if (layout.outline.empty()) {
      layout.errors.push_back("outline: needs at least three points around an area");
    } else if (!(std::max(max.x - min.x, max.y - min.y) <= kLargestToy)) {
      layout.errors.push_back(fmt::format("outline: must fit in {} units", kLargestToy));
      // Clearing the outline makes the function return below, so an oversized toy is never cut or
      // sampled.
      layout.outline.clear();
    }
  }
  if (layout.outline.empty()) return layout;
  CutParts(recipe, layout);
  if (layout.parts.empty()) {
    layout.errors.push_back("the toy has no parts");
    return layout;
  }
  CheckLattice(recipe, layout.errors);
  // Must come before AssignZones, which tests the zones against the parts' tray places.
  AssignTray(recipe, layout);
  AssignZones(recipe, layout);
  if (recipe.crystals < 0) layout.errors.push_back("crystals must not be negative");
  return layout;
}

// Appends to the bubbles, neighbours and errors already there, so it is meant to run once per
// layout, with the recipe Outline was given.
void ToyLayout::Complete(const LevelRecipe& recipe) {
  CheckIslands(recipe, *this);
  PlaceBubbles(recipe, *this);
  FindNeighbours(*this);
  if (BubbleCount() < recipe.crystals)
    errors.push_back(fmt::format("{} bubbles cannot carry {} crystals", BubbleCount(), recipe.crystals));
}

int ToyLayout::BubbleCount() const {
  int count = 0;
  for (const Part& part : parts) count += static_cast<int>(part.bubbles.size());
  return count;
}

std::string ToyLayout::ErrorText(const std::string& recipeName) const {
  std::string text = "level recipe '" + recipeName + "': ";
  for (size_t i = 0; i < errors.size(); ++i) text += (i ? "; " : "") + errors[i];
  return text;
}
