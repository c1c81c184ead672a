#include "tools/levelgen/LevelSetGenerator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "gameplay/ToyLayout.h"

namespace {
constexpr int kCatalogueLength = 50;
// A toy of 4 units with the board's margin of 0.35 round it: the toy takes 85 % of the board.
constexpr float kToySize = 4.0f;
constexpr float kBonusToySize = 3.0f;
constexpr float kTrayScale = 0.75f;
constexpr float kWidestRow = 6.6f;
constexpr float kGap = 0.3f;
constexpr float kStagger = 0.18f;
const glm::vec2 kToyCenter{0, 1.6f};

// Bubbles are sized for a finger on phones of 400 dpi, 1080 pixels wide: the heads-up display
// leaves the full width and 1630 pixels of height on a 1080 x 2340 phone, 1400 on a 1080 x 1920 one,
// and the camera gives the play field 85 % of that width or 94 % of that height. A finger wants
// 7 mm, 110 pixels there; 112 leaves room for the rounding of the lattice.
constexpr float kFieldPixelsWide = 0.85f * 1080;
constexpr float kFieldPixelsHigh = 0.94f * 1400;
constexpr float kBubblePixels = 112;
// The frame's board stands this far round the toy's outline (as the game builds it).
constexpr float kBoardMargin = 0.35f;
// Sockets are 1.22 bubble radii wide: at 2.5 radii apart they nearly touch, as on a real toy.
constexpr float kClosestSpacing = 2.5f;
constexpr size_t kFewestBubblesPerPart = 2;
constexpr int kFewestBubbles = 10;

struct CutPlan {
  std::string label;
  std::string kind;
  std::vector<float> at;
  std::vector<float> atY;
};

std::vector<float> Evenly(int count, float from) {
  std::vector<float> angles;
  for (int i = 0; i < count; ++i) angles.push_back(from + 360.0f * static_cast<float>(i) / static_cast<float>(count));
  return angles;
}

std::vector<CutPlan> Cuts(bool easy) {
  const float third = kToySize / 6;
  const float quarter = kToySize / 4;
  const float fifth = kToySize / 5;
  // five strips a lattice step wide once moved between its lines: a column of bubbles each
  const std::vector<float> fiveStrips = {-1.5f * fifth, -0.5f * fifth, 0.5f * fifth, 1.5f * fifth};
  if (easy)
    return {{"Halves", "vertical", {0}, {}},
            {"Top And Bottom", "horizontal", {0}, {}},
            {"Thirds", "radial", Evenly(3, 90), {}},
            {"Turned Thirds", "radial", Evenly(3, 30), {}},
            {"Strips", "vertical", {-third, third}, {}},
            {"Quarters", "grid", {0}, {0}},
            {"Wedges 4", "radial", Evenly(4, 45), {}},
            {"Wedges 5", "radial", Evenly(5, 90), {}},
            {"Five Strips", "vertical", fiveStrips, {}}};
  return {{"Wedges 3", "radial", Evenly(3, 90), {}},
          {"Quarters", "grid", {0}, {0}},
          {"Wedges 4", "radial", Evenly(4, 45), {}},
          {"Wedges 5", "radial", Evenly(5, 90), {}},
          {"Wedges 6", "radial", Evenly(6, 30), {}},
          {"Six Tiles", "grid", {-third, third}, {0}},
          {"Wedges 7", "radial", Evenly(7, 90), {}},
          {"Eight Tiles", "grid", {-quarter, 0, quarter}, {0}},
          {"Five Strips", "vertical", fiveStrips, {}}};
}

// The tray order: the parts sorted by where their zones lie, left to right, then turned round by
// a fixed amount, so no part waits in the place of its own zone (two halves swap sides).
std::vector<size_t> TrayOrder(const ToyLayout& layout, const std::string& name) {
  const size_t count = layout.parts.size();
  std::vector<size_t> order(count);
  for (size_t i = 0; i < count; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const glm::vec2 pa = layout.parts[a].center, pb = layout.parts[b].center;
    return pa.x != pb.x ? pa.x < pb.x : pa.y > pb.y;
  });
  if (count < 2) return order;
  std::uint32_t state = 2166136261u;
  for (char c : name) state = (state ^ static_cast<std::uint8_t>(c)) * 16777619u;
  const size_t turn = 1 + state % (count - 1);
  std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(turn), order.end());
  return order;
}

// Rows of parts below the frame, each row centred, every part at the tray scale.
std::vector<glm::vec2> LayTray(const ToyLayout& layout, const std::string& name, float rowWidth, float scale) {
  glm::vec2 toyMin, toyMax;
  Polygon2D::Bounds(layout.outline, toyMin, toyMax);
  std::vector<glm::vec2> tray(layout.parts.size());
  std::vector<std::vector<size_t>> rows(1);
  float width = 0;
  for (size_t index : TrayOrder(layout, name)) {
    glm::vec2 min, max;
    Polygon2D::Bounds(layout.parts[index].outline, min, max);
    const float w = (max.x - min.x) * scale;
    if (!rows.back().empty() && width + kGap + w > rowWidth) {
      rows.emplace_back();
      width = 0;
    }
    width += (rows.back().empty() ? 0 : kGap) + w;
    rows.back().push_back(index);
  }
  float top = kToyCenter.y + toyMin.y - 0.45f - kStagger;
  for (const std::vector<size_t>& row : rows) {
    float used = -kGap, rowHeight = 0;
    for (size_t index : row) {
      glm::vec2 min, max;
      Polygon2D::Bounds(layout.parts[index].outline, min, max);
      used += (max.x - min.x) * scale + kGap;
      rowHeight = std::max(rowHeight, (max.y - min.y) * scale);
    }
    float left = -used / 2;
    for (size_t k = 0; k < row.size(); ++k) {
      const size_t index = row[k];
      glm::vec2 min, max;
      Polygon2D::Bounds(layout.parts[index].outline, min, max);
      // every other part a little higher: a scattered tray, not a copy of the frame
      const float stagger = row.size() > 1 ? (k % 2 == 0 ? kStagger : -kStagger) : 0.0f;
      tray[index] = {left - min.x * scale, top - rowHeight / 2 - (min.y + max.y) / 2 * scale + stagger};
      left += (max.x - min.x) * scale + kGap;
    }
    top -= rowHeight + kGap + 2 * kStagger;
  }
  return tray;
}

// Some base toys bring pop, merge and win sounds of their own.
std::string LevelSounds(const LevelSetGenerator::Toy& toy) {
  const auto& toys = LevelSetGenerator::Toys();
  const auto index = std::find_if(toys.begin(), toys.end(), [&](const auto& t) { return t.shape == toy.shape; }) - toys.begin();
  if (index % 6 == 3) return "sounds/levels/bubbly/SoundData";
  if (index % 6 == 5) return "sounds/levels/deep/SoundData";
  return "";
}

// One drop box per part over a point well inside it.
std::vector<std::vector<LevelRecipe::ZoneCollider>> Zones(const ToyLayout& layout) {
  std::vector<std::vector<LevelRecipe::ZoneCollider>> zones;
  for (const ToyLayout::Part& part : layout.parts) {
    glm::vec2 min, max;
    Polygon2D::Bounds(part.outline, min, max);
    glm::vec2 centre(0);
    if (!Polygon2D::Contains(part.outline, centre) || Polygon2D::DistanceToEdges(part.outline, centre) < 0.15f)
      if (!part.bubbles.empty()) centre = part.bubbles[part.bubbles.size() / 2];
    const glm::vec2 size = glm::max((max - min) * 0.55f, glm::vec2(0.3f));
    zones.push_back({{centre, size}});
  }
  return zones;
}

bool EveryPartHasBubbles(const ToyLayout& layout, size_t least) {
  return std::all_of(layout.parts.begin(), layout.parts.end(),
                     [least](const ToyLayout::Part& p) { return p.bubbles.size() >= least; });
}

nlohmann::json Points(const std::vector<glm::vec2>& points) {
  nlohmann::json list = nlohmann::json::array();
  for (glm::vec2 p : points) list.push_back({std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000});
  return list;
}

nlohmann::json Vec(glm::vec2 p) { return {std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000}; }

std::string Slug(std::string text) {
  std::erase(text, ' ');
  return text;
}

engine::Color Hsv(float h, float sat, float val) {
  h = h - std::floor(h);
  const float c = val * sat, hp = h * 6, x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1)), m = val - c;
  switch (static_cast<int>(hp)) {
    case 0: return {c + m, x + m, m};
    case 1: return {x + m, c + m, m};
    case 2: return {m, c + m, x + m};
    case 3: return {m, x + m, c + m};
    case 4: return {x + m, m, c + m};
    default: return {c + m, m, x + m};
  }
}

// The part colours of one recipe: a soft candy palette of its own, its hues spread by the golden
// angle so neighbouring parts never look alike; a toy's cuts and the next toy start elsewhere.
std::vector<engine::Color> PaletteFor(size_t toy, size_t cut, size_t parts) {
  std::vector<engine::Color> colors;
  const float start = static_cast<float>(toy) * 0.137f + static_cast<float>(cut) * 0.29f;
  for (size_t i = 0; i < std::max<size_t>(parts, 1); ++i) {
    const float h = start + static_cast<float>(i) * 0.381966f;
    colors.push_back(Hsv(h, i % 2 == 0 ? 0.55f : 0.45f, 1.0f));
  }
  for (engine::Color& c : colors)
    c = {std::round(c.r * 1000) / 1000, std::round(c.g * 1000) / 1000, std::round(c.b * 1000) / 1000};
  return colors;
}

// The play field as the game frames it: the board round the toy and every part at its tray place.
glm::vec2 FieldSize(const ToyLayout& layout, const std::vector<glm::vec2>& tray, float scale) {
  glm::vec2 toyMin, toyMax;
  Polygon2D::Bounds(layout.outline, toyMin, toyMax);
  glm::vec2 low = kToyCenter + toyMin - kBoardMargin, high = kToyCenter + toyMax + kBoardMargin;
  for (size_t i = 0; i < layout.parts.size() && i < tray.size(); ++i) {
    glm::vec2 min, max;
    Polygon2D::Bounds(layout.parts[i].outline, min, max);
    low = glm::min(low, tray[i] + min * scale);
    high = glm::max(high, tray[i] + max * scale);
  }
  return high - low;
}

float PixelsPerUnit(glm::vec2 field) { return std::min(kFieldPixelsWide / field.x, kFieldPixelsHigh / field.y); }

// The tray that lets the camera come closest on the phone: rows no wider than the board first, so
// the frame alone decides the width; smaller parts or wider rows only where the height would bind.
struct Tray {
  std::vector<glm::vec2> places;
  float scale = kTrayScale;
  float pixelsPerUnit = 0;
};
Tray BestTray(const ToyLayout& layout, const std::string& name) {
  glm::vec2 toyMin, toyMax;
  Polygon2D::Bounds(layout.outline, toyMin, toyMax);
  Tray best;
  for (float scale : {kTrayScale, 0.65f, 0.55f})
    for (float row = toyMax.x - toyMin.x + 2 * kBoardMargin; row < kWidestRow + 0.01f; row += 0.5f) {
      std::vector<glm::vec2> places = LayTray(layout, name, row, scale);
      const float pixelsPerUnit = PixelsPerUnit(FieldSize(layout, places, scale));
      if (pixelsPerUnit > best.pixelsPerUnit * 1.01f) best = {std::move(places), scale, pixelsPerUnit};
    }
  return best;
}

// The smallest bubble radius that is a finger wide on the phone, for a toy cut as the recipe says.
float FingerRadius(const LevelRecipe& recipe) {
  const float pixelsPerUnit = BestTray(ToyLayout::Build(recipe), recipe.name).pixelsPerUnit;
  return pixelsPerUnit > 0 ? 0.5f * kBubblePixels / pixelsPerUnit : 0.0f;
}

// Lays out the tray and the zones of a recipe whose cut and lattice are chosen; false when the
// toy it makes is not a good level.
bool Complete(LevelRecipe& recipe, size_t leastBubblesPerPart, std::string& why) {
  recipe.tray.clear();
  recipe.zonesAuthored = false;
  recipe.crystals = 0;
  ToyLayout first = ToyLayout::Build(recipe);
  for (const std::string& error : first.errors)
    if (error.rfind("tray:", 0) != 0) {
      why = error;
      return false;
    }
  if (first.parts.empty()) {
    why = "no parts";
    return false;
  }
  if (!EveryPartHasBubbles(first, leastBubblesPerPart)) {
    why = "a part with too few bubbles";
    return false;
  }
  Tray tray = BestTray(first, recipe.name);
  if (2 * recipe.bubbleRadius * tray.pixelsPerUnit < kBubblePixels - 0.5f) {
    why = fmt::format("bubbles of {:.0f} px on the phone", 2 * recipe.bubbleRadius * tray.pixelsPerUnit);
    return false;
  }
  recipe.tray = std::move(tray.places);
  recipe.trayScale = tray.scale;
  recipe.zones = Zones(first);
  recipe.zonesAuthored = true;
  return true;
}

// Cut lines moved to halfway between two lattice lines, so no row or column of bubbles is lost to
// them; the pitch is the lattice's step across the line. A cut through the centre stays, so two
// halves stay alike: the lattice shifts for it instead.
std::vector<float> BetweenLines(const std::vector<float>& at, float pitch) {
  std::vector<float> moved;
  for (float a : at) moved.push_back(std::fabs(a) < 1e-4f ? a : (std::floor(a / pitch) + 0.5f) * pitch);
  return moved;
}

// A lattice of bubbles `radius` wide, `spread` radii apart; cuts that were planned as straight
// lines may be moved between its lines.
void SetLattice(LevelRecipe& recipe, float radius, float spread, const LevelRecipe& plan, bool between) {
  recipe.bubbleRadius = std::round(radius * 1000) / 1000 + 0.001f;
  recipe.spacing = std::round(radius * spread * 1000) / 1000;
  recipe.bubbleHeight = std::round(recipe.bubbleRadius * 750) / 1000;
  if (!between) return;
  const float across = recipe.spacing, down = recipe.layout == "hex" ? recipe.spacing * 0.8660254f : recipe.spacing;
  recipe.cutAt = BetweenLines(plan.cutAt, plan.cutKind == "horizontal" ? down : across);
  recipe.cutAtY = BetweenLines(plan.cutAtY, down);
}

// The cut and lattice of the plan that give the most bubbles of a finger's width, every part
// holding a few: radial cuts may turn by quarters of a wedge, straight ones move between lattice
// lines, and the lattice may shift by half a step so that a cut through the centre runs between
// bubbles; false when no way gives a level.
bool ChooseLattice(LevelRecipe& recipe, std::string& why) {
  const bool straight = recipe.cutKind == "vertical" || recipe.cutKind == "horizontal" || recipe.cutKind == "grid";
  const bool radial = recipe.cutKind == "radial" && !recipe.cutAt.empty();
  const float wedge = radial ? 360.0f / static_cast<float>(recipe.cutAt.size()) : 0.0f;
  LevelRecipe best;
  int bestBubbles = 0;
  bool bestMoved = false;
  for (int turn = 0; turn < (radial ? 4 : 1); ++turn)
    for (bool between : {false, true}) {
      if (between && !straight) continue;
      LevelRecipe plan = recipe;
      for (float& angle : plan.cutAt)
        if (radial) angle += static_cast<float>(turn) * wedge / 4;
      const float planRadius = FingerRadius(plan);
      if (!(planRadius > 0)) continue;
      for (const char* layout : {"hex", "square"})
        for (float spread : {kClosestSpacing, 2.7f, 2.9f}) {
          LevelRecipe candidate = plan;
          candidate.layout = layout;
          float radius = planRadius;
          SetLattice(candidate, radius, spread, plan, between);
          if (between) {  // moved cuts make other parts, another tray and so another framing
            radius = std::max(radius, FingerRadius(candidate));
            SetLattice(candidate, radius, spread, plan, between);
          }
          const float down = candidate.layout == "hex" ? candidate.spacing * 0.8660254f : candidate.spacing;
          for (glm::vec2 offset : {glm::vec2(0), glm::vec2(candidate.spacing / 2, 0), glm::vec2(0, down / 2),
                                   glm::vec2(candidate.spacing / 2, down / 2)}) {
            candidate.latticeOffset = glm::round(offset * 1000.0f) / 1000.0f;
            // the cheap look first: most ways lose to the best so far or starve a part
            // a cut leaves the place it was planned at (two halves alike) only for clearly more bubbles
            const int needed = between && !bestMoved ? bestBubbles + std::max(1, bestBubbles * 3 / 20) : bestBubbles + 1;
            const ToyLayout quick = ToyLayout::Build(candidate);
            if (quick.BubbleCount() < needed || !EveryPartHasBubbles(quick, kFewestBubblesPerPart)) continue;
            LevelRecipe complete = candidate;
            if (!Complete(complete, kFewestBubblesPerPart, why)) continue;
            const ToyLayout made = ToyLayout::Build(complete);
            if (!made.IsValid()) {
              why = made.errors[0];
              continue;
            }
            bestBubbles = made.BubbleCount();
            bestMoved = between;
            best = complete;
          }
        }
    }
  if (bestBubbles < kFewestBubbles) {
    why = bestBubbles > 0 ? fmt::format("{} bubbles", bestBubbles) : "no way gives every part " + std::to_string(kFewestBubblesPerPart) + " bubbles";
    return false;
  }
  recipe = best;
  return true;
}
}  // namespace

const std::vector<LevelSetGenerator::Toy>& LevelSetGenerator::Toys() {
  static const std::vector<Toy> toys = {
      {"heart", "Heart"},     {"star", "Star"},         {"circle", "Bubble"},   {"cat", "Cat"},
      {"apple", "Apple"},     {"flower", "Flower"},     {"square", "Pillow"},   {"bear", "Bear"},
      {"hexagon", "Honeycomb"}, {"fish", "Fish"},       {"clover", "Clover"},   {"egg", "Egg"},
      {"star6", "Snowflake"}, {"mouse", "Mouse"},       {"pumpkin", "Pumpkin"}, {"octagon", "Octagon"},
      {"cloud", "Cloud"},     {"turtle", "Turtle"},     {"drop", "Drop"},       {"sun", "Sun"},
      {"butterfly", "Butterfly"}, {"gear", "Gear"},     {"ellipse", "Pebble"},  {"shield", "Shield"},
      {"bunny", "Bunny"},     {"leaf", "Leaf"},         {"diamond", "Diamond"}, {"house", "House"},
      {"triangle", "Triangle"}};
  return toys;
}

const std::vector<std::string>& LevelSetGenerator::BonusShapes() {
  static const std::vector<std::string> shapes = {"heart", "star", "circle", "cat",   "apple", "flower",
                                                  "bear",  "fish", "clover", "mouse", "cloud", "turtle",
                                                  "sun",   "egg"};
  return shapes;
}

nlohmann::json LevelSetGenerator::RecipeJson(const LevelRecipe& r) {
  nlohmann::json fields = {{"name", r.name}, {"outline", r.outlineShape}, {"size", r.size},
                           {"cut", {{"kind", r.cutKind}, {"at", r.cutAt}}},
                           {"lattice", {{"spacing", r.spacing}, {"radius", r.bubbleRadius}, {"height", r.bubbleHeight}, {"layout", r.layout}}},
                           {"depth", r.depth}, {"toyCenter", Vec(r.toyCenter)}, {"trayScale", r.trayScale},
                           {"tray", Points(r.tray)}, {"crystals", r.crystals}, {"bonus", r.bonus}};
  if (!r.cutAtY.empty()) fields["cut"]["atY"] = r.cutAtY;
  if (r.latticeOffset != glm::vec2(0)) fields["lattice"]["offset"] = Vec(r.latticeOffset);
  if (!r.sounds.empty()) fields["sounds"] = r.sounds;
  nlohmann::json zones = nlohmann::json::array();
  for (const auto& zone : r.zones) {
    nlohmann::json colliders = nlohmann::json::array();
    for (const auto& box : zone) colliders.push_back({{"center", Vec(box.center)}, {"size", Vec(box.size)}});
    zones.push_back({{"colliders", colliders}});
  }
  fields["zones"] = zones;
  nlohmann::json colors = nlohmann::json::array();
  for (const engine::Color& c : r.colors) colors.push_back({c.r, c.g, c.b});
  if (!colors.empty()) fields["colors"] = colors;
  return {{"type", "LevelRecipe"}, {"fields", fields}};
}

std::vector<LevelSetGenerator::Variant> LevelSetGenerator::MakeTier(const Toy& toy, bool easy, std::vector<File>& files) {
  std::vector<Variant> variants;
  const std::string tier = easy ? "Easy" : "Base";
  const auto& toys = Toys();
  const size_t toyIndex = static_cast<size_t>(std::find_if(toys.begin(), toys.end(), [&](const Toy& t) { return t.shape == toy.shape; }) - toys.begin());
  const std::vector<CutPlan> cuts = Cuts(easy);
  for (size_t cutIndex = 0; cutIndex < cuts.size(); ++cutIndex) {
    const CutPlan& cut = cuts[cutIndex];
    LevelRecipe recipe;
    recipe.name = toy.title + " " + cut.label;
    recipe.outlineShape = toy.shape;
    recipe.size = kToySize;
    recipe.cutKind = cut.kind;
    recipe.cutAt = cut.at;
    recipe.cutAtY = cut.atY;
    recipe.toyCenter = kToyCenter;
    recipe.trayScale = kTrayScale;
    std::string why;
    // the parts as the plan cuts them decide whether the tier wants this cut at all
    recipe.spacing = 0.5f;
    recipe.bubbleRadius = 0.19f;
    recipe.bubbleHeight = 0.14f;
    const ToyLayout planned = ToyLayout::Build(recipe);
    const int parts = static_cast<int>(planned.parts.size());
    const bool partsFit = easy ? parts >= 2 && parts <= 5 : parts >= 3 && parts <= 8;
    if (!partsFit) {
      skipped.push_back(fmt::format("{} {}: {} parts", tier, recipe.name, parts));
      continue;
    }
    if (!ChooseLattice(recipe, why)) {
      skipped.push_back(tier + " " + recipe.name + ": " + why);
      continue;
    }
    const int bubbles = ToyLayout::Build(recipe).BubbleCount();
    recipe.crystals = std::min(easy ? 3 : 5, bubbles);
    recipe.colors = PaletteFor(toyIndex, cutIndex + (easy ? 0 : 3), static_cast<size_t>(parts));
    recipe.sounds = easy ? "" : LevelSounds(toy);
    const std::string path = "Levels/Recipes/" + tier + "/" + Slug(recipe.name);
    files.push_back({path, RecipeJson(recipe)});
    variants.push_back({path, parts});
  }
  std::stable_sort(variants.begin(), variants.end(), [](const Variant& a, const Variant& b) { return a.parts < b.parts; });
  return variants;
}

// How many parts level `level` of a catalogue has: the easy list starts with two halves and grows to
// four parts, now and then five; the base list starts at three and grows to six. More parts than
// that leave too little of the toy to each for bubbles a finger can pop.
int LevelSetGenerator::TargetParts(bool easy, int level) {
  const bool odd = level % 2 == 1;
  if (easy) {
    if (level <= 3) return 2;
    if (level <= 10) return 3;
    if (level <= 20) return odd ? 3 : 4;
    if (level <= 40) return 4;
    return odd ? 5 : 4;
  }
  if (level <= 3) return 3;
  if (level <= 10) return 4;
  if (level <= 20) return odd ? 4 : 5;
  if (level <= 30) return odd ? 5 : 6;
  return odd ? 6 : 5;
}

// The toy for catalogue place i: of the toys with a cut of that many parts (or the nearest count),
// the one played least so far, the toys in turn from the i-th on breaking ties, never the toy just
// played; of its cuts with that count, the next one each time the toy comes back.
std::pair<const LevelSetGenerator::Toy*, const LevelSetGenerator::Variant*> LevelSetGenerator::PickLevel(
    const std::vector<std::pair<const Toy*, std::vector<Variant>>>& toys, int i, int parts, const Toy* previous,
    std::map<const Toy*, int>& uses) {
  const size_t count = toys.size();
  const Toy* bestToy = nullptr;
  const Variant* best = nullptr;
  std::pair<int, int> bestRank{1 << 20, 1 << 20};  // distance in parts, then times played
  for (size_t k = 0; k < count; ++k) {
    const auto& [toy, variants] = toys[(static_cast<size_t>(i) + k) % count];
    if (toy == previous && count > 1) continue;  // never the same toy twice running
    int distance = 1 << 20;
    for (const Variant& v : variants) distance = std::min(distance, std::abs(v.parts - parts));
    const std::pair<int, int> rank{distance, uses[toy]};
    if (rank >= bestRank) continue;
    std::vector<const Variant*> matches;
    for (const Variant& v : variants)
      if (std::abs(v.parts - parts) == distance) matches.push_back(&v);
    bestRank = rank;
    bestToy = toy;
    best = matches[static_cast<size_t>(uses[toy]) % matches.size()];
  }
  if (bestToy) ++uses[bestToy];
  return {bestToy, best};
}

std::vector<LevelSetGenerator::File> LevelSetGenerator::Generate() {
  std::vector<File> files;
  for (bool easy : {true, false}) {
    const std::string tier = easy ? "Easy" : "Base";
    std::vector<std::pair<const Toy*, std::vector<Variant>>> toys;
    nlohmann::json pools = nlohmann::json::array();
    for (const Toy& toy : Toys()) {
      std::vector<Variant> variants = MakeTier(toy, easy, files);
      if (variants.empty()) continue;
      // random levels past the list are drawn from the harder cuts of each toy; a toy with fewer
      // than three of them adds its easier cuts, the most parts first, so a pool still varies
      const int least = easy ? 3 : 4;
      nlohmann::json levels = nlohmann::json::array();
      for (const Variant& v : variants)
        if (v.parts >= least) levels.push_back(v.path);
      for (auto v = variants.rbegin(); v != variants.rend() && levels.size() < 3; ++v)
        if (v->parts < least) levels.push_back(v->path);
      const std::string pool = "Levels/Pools/" + tier + "/" + Slug(toy.title);
      files.push_back({pool, {{"type", "LevelVariantsData"}, {"fields", {{"m_levels", levels}}}}});
      pools.push_back(pool);
      toys.emplace_back(&toy, std::move(variants));
    }
    nlohmann::json levels = nlohmann::json::array();
    const Toy* previous = nullptr;
    std::map<const Toy*, int> uses;
    for (int i = 0; i < kCatalogueLength && !toys.empty(); ++i) {
      const auto [toy, variant] = PickLevel(toys, i, TargetParts(easy, i + 1), previous, uses);
      previous = toy;
      levels.push_back({{"name", fmt::format("Level {} {}", i + 1, toy->title)},
                        {"m_levelVariant", "Levels/Pools/" + tier + "/" + Slug(toy->title)},
                        {"m_selectLevel", variant->path}});
    }
    files.push_back({"Data Manager/Levels/LevelData" + tier,
                     {{"type", "LevelData"}, {"fields", {{"m_levels", levels}, {"m_levelVariants", pools}}}}});
  }
  for (const std::string& shape : BonusShapes()) {
    const auto toy = std::find_if(Toys().begin(), Toys().end(), [&](const Toy& t) { return t.shape == shape; });
    LevelRecipe recipe;
    recipe.name = toy->title + " Simple";
    recipe.outlineShape = shape;
    recipe.size = kBonusToySize;
    recipe.toyCenter = kToyCenter;
    recipe.trayScale = kTrayScale;
    recipe.spacing = 0.72f;
    recipe.bubbleRadius = 0.28f;
    recipe.bubbleHeight = 0.2f;
    recipe.depth = 0.4f;
    recipe.bonus = true;
    std::string why;
    if (!Complete(recipe, 3, why)) {
      skipped.push_back("Bonus " + recipe.name + ": " + why);
      continue;
    }
    recipe.crystals = 3;
    const std::string path = "Levels/Recipes/Bonus/" + Slug(recipe.name);
    files.push_back({path, RecipeJson(recipe)});
    files.push_back({"Levels/Bonus/" + Slug(recipe.name),
                     {{"type", "LevelBonusItemInfo"},
                      {"fields",
                       {{"m_reward", {{"name", recipe.name}, {"m_selectLevel", path}}},
                        {"levelName", recipe.name},
                        {"levelNameAfterMerge", toy->title},
                        {"m_iconBonus", BonusIconPath(Slug(recipe.name))},
                        {"m_gradientConfig", "Data Manager/Gradients/" + Slug(recipe.name)},
                        {"m_EffectBackground", "VFX_Bonus_Background"},
                        {"m_EffectPop", "VFX_Bonus_Pop"},
                        {"m_EffectWin", "VFX_Bonus_Win"}}}}});
  }
  return files;
}

void LevelSetGenerator::Write(const std::vector<File>& files, const std::filesystem::path& assetsRoot) {
  for (const File& file : files) {
    const std::filesystem::path target = assetsRoot / (file.path + ".json");
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target) << file.document.dump(2) << "\n";
  }
}
