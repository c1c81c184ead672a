/*
 * Turns a level's JSON fields into a LevelRecipe. The checks here concern the shape of the JSON,
 * such as lists and number pairs; whether the outline can make a toy is judged later by the
 * layout. Fail is relied on to throw, since the code after it goes on to use the value it
 * rejected.
 */
#include "gameplay/LevelRecipe.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"

namespace {
// An absent field gives an empty list. A present one must hold arrays of exactly two numbers, so
// [1, 2, 3] or ["1", 2] fails the read.
std::vector<glm::vec2> ReadPoints(const engine::FieldReader& fields, std::string_view name) {
  std::vector<glm::vec2> points;
  const nlohmann::json* list = fields.Find(name);
  if (!list) return points;
  if (!list->is_array()) fields.Fail(name, "must be a list of [x, y] points");
  for (const nlohmann::json& p : *list) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      fields.Fail(name, "must be a list of [x, y] points");
    points.emplace_back(p[0].get<float>(), p[1].get<float>());
  }
  return points;
}

std::vector<LevelRecipe::ZoneCollider> ReadZone(const engine::FieldReader& zone) {
  // The key is demanded explicitly: a zone written without it is an error, not a zone with no
  // boxes.
  if (!zone.Find("colliders")) zone.Fail("colliders", "must be a list of boxes");
  std::vector<LevelRecipe::ZoneCollider> colliders;
  for (const engine::FieldReader& boxReader : zone.Elements("colliders", "must be a list of boxes")) {
    LevelRecipe::ZoneCollider collider;
    boxReader.Required("center", collider.center);
    boxReader.Required("size", collider.size);
    colliders.push_back(collider);
  }
  return colliders;
}
}  // namespace

LevelRecipe LevelRecipe::Read(const engine::FieldReader& fields) {
  LevelRecipe recipe;
  fields.Required("name", recipe.name);
  // An array is read as points and leaves outlineShape empty; everything else, a missing outline
  // included, goes to Required as a shape name.
  if (const nlohmann::json* outline = fields.Find("outline"); outline && outline->is_array())
    recipe.outlinePoints = ReadPoints(fields, "outline");
  else
    fields.Required("outline", recipe.outlineShape);
  fields.Read("size", recipe.size);
  // Without this object the struct's defaults stand: kind "none" and no cut lines.
  if (fields.Has("cut")) {
    const engine::FieldReader cut = fields.Child("cut");
    cut.Read("kind", recipe.cutKind);
    cut.Read("at", recipe.cutAt);
    cut.Read("atY", recipe.cutAtY);
  }
  if (fields.Has("lattice")) {
    const engine::FieldReader lattice = fields.Child("lattice");
    lattice.Read("spacing", recipe.spacing);
    lattice.Read("radius", recipe.bubbleRadius);
    lattice.Read("height", recipe.bubbleHeight);
    lattice.Read("layout", recipe.layout);
    lattice.Read("offset", recipe.latticeOffset);
  }
  fields.Read("depth", recipe.depth);
  fields.Read("toyCenter", recipe.toyCenter);
  fields.Read("trayScale", recipe.trayScale);
  recipe.tray = ReadPoints(fields, "tray");
  if (fields.Find("zones")) {
    // Set even for an empty list, so that an authored "zones": [] can be told from no zones at
    // all.
    recipe.zonesAuthored = true;
    for (const engine::FieldReader& zone : fields.Elements("zones", "must be a list of zones"))
      recipe.zones.push_back(ReadZone(zone));
  }
  if (const nlohmann::json* colors = fields.Find("colors")) {
    if (!colors->is_array()) fields.Fail("colors", "must be a list of colours");
    for (const nlohmann::json& c : *colors) {
      // Unlike points, extra entries are tolerated: [1, 0.5, 0, 0.8] is read as its first three
      // values.
      if (!c.is_array() || c.size() < 3 || !c[0].is_number() || !c[1].is_number() || !c[2].is_number())
        fields.Fail("colors", "must be a list of [r, g, b] colours");
      recipe.colors.emplace_back(c[0].get<float>(), c[1].get<float>(), c[2].get<float>());
    }
  }
  fields.Read("crystals", recipe.crystals);
  fields.Read("sounds", recipe.sounds);
  fields.Read("bonus", recipe.bonus);
  return recipe;
}
