/*
 * Assembles a playable level under a root object from a ToyBlueprint whose geometry has already
 * been made, since meshes are fetched from it by part index. The frame and its zones come first,
 * then the toy's parts at their finish places, then the neighbour links and the controllers that
 * join zones and parts. Only after that wiring do the parts move to the tray. The play field's
 * bounds are worked out last, from the blueprint alone.
 */
#include "gameplay/LevelTemplateBuilder.h"

#include <string>

#include <glm/common.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/ContainerZone.h"
#include "gameplay/LevelBonusController.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelZone.h"
#include "gameplay/PlayField.h"
#include "gameplay/PopItController.h"
#include "gameplay/PopItItem.h"
#include "gameplay/ZoneItem.h"

namespace {
// Thickness of the drop boxes along z; the recipe gives them only a width and a height.
constexpr float kZoneBoxDepth = 0.1f;
constexpr float kBoardZ = 0.12f;  // behind the zone drawings, within the frame

// The position is relative to the parent, so nested builders can pass the blueprint's offsets
// unchanged.
engine::GameObject& Child(engine::GameObject& parent, std::string name, const glm::vec3& position) {
  engine::GameObject* child = engine::GameObject::Create(std::move(name), &parent.GetTransform());
  child->GetTransform().SetLocalPosition(position);
  return *child;
}

// Takes shared pointers, so many objects can be given one mesh and one material: each bubble is
// handed the same blueprint.bubble.
void Draw(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
  object.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

ContainerZone& BuildZone(engine::GameObject& frame, const ToyBlueprint& blueprint, size_t index) {
  const ToyLayout::Part& part = blueprint.layout.parts[index];
  engine::GameObject& zoneObject = Child(frame, "Zone " + std::to_string(index), {part.center.x, part.center.y, 0});
  auto* zone = zoneObject.AddComponent<ContainerZone>();
  std::vector<ZoneItem*> items;
  for (size_t c = 0; c < part.zoneColliders.size(); ++c) {
    const LevelRecipe::ZoneCollider& box = part.zoneColliders[c];
    engine::GameObject& drop = Child(zoneObject, "Drop " + std::to_string(c), {box.center.x, box.center.y, 0});
    drop.AddComponent<engine::BoxCollider>()->SetSize({box.size.x, box.size.y, kZoneBoxDepth});
    // The sheet is drawn once per zone, under its first drop box, and its offset cancels that
    // box's own. With the box at (0.4, 0.1) the drawing sits at (-0.4, -0.1) from it, back on the
    // zone's centre. A part without colliders therefore gets no drawing.
    if (c == 0) Draw(Child(drop, "Drawing", {-box.center.x, -box.center.y, 0}), blueprint.zoneSheets[index], blueprint.zoneOff);
    items.push_back(drop.AddComponent<ZoneItem>());
  }
  zone->Init(items);
  return *zone;
}

LevelZone& BuildFrame(engine::GameObject& root, const ToyBlueprint& blueprint, std::vector<ContainerZone*>& zones) {
  const glm::vec2 centre = blueprint.recipe.toyCenter;
  engine::GameObject& frame = Child(root, "Frame", {centre.x, centre.y, LevelTemplateBuilder::kFrameZ});
  Draw(Child(frame, "Board", {0, 0, kBoardZ}), blueprint.board, blueprint.boardMaterial);
  // The list must follow part order, because the index is what pairs a zone with its part.
  for (size_t i = 0; i < blueprint.layout.parts.size(); ++i) zones.push_back(&BuildZone(frame, blueprint, i));
  auto* levelZone = frame.AddComponent<LevelZone>();
  // LevelZone::Init passes these two on to the zones, so they have to be set before Build calls
  // it.
  levelZone->m_matSelectZone = blueprint.zoneOn;
  levelZone->m_matDeSelectZone = blueprint.zoneOff;
  return *levelZone;
}

void BuildBubble(engine::GameObject& piece, PopItController& controller, const ToyBlueprint& blueprint, size_t part,
                 size_t index) {
  const LevelRecipe& r = blueprint.recipe;
  // Relative to the part's centre, because the piece it hangs from sits at zero offset within the
  // part.
  const glm::vec2 at = blueprint.layout.parts[part].bubbles[index];
  engine::GameObject& bubble = Child(piece, "Bubble " + std::to_string(index), {at.x, at.y, 0});
  Draw(bubble, blueprint.bubble, blueprint.partMaterials[part]);
  auto* box = bubble.AddComponent<engine::BoxCollider>();
  box->SetCenter(ToyBlueprint::BubbleBoxCenter(r));
  // The radius is half the box's side: 0.19 gives a box 0.38 by 0.38, and the bubble's height
  // becomes its depth along z.
  box->SetSize({r.bubbleRadius * 2, r.bubbleRadius * 2, r.bubbleHeight});
  controller.Init(*bubble.AddComponent<PopItItem>());
}

ContainerPopIt& BuildPart(engine::GameObject& toy, const ToyBlueprint& blueprint, size_t index) {
  const ToyLayout::Part& part = blueprint.layout.parts[index];
  engine::GameObject& partObject = Child(toy, "Part " + std::to_string(index), {part.center.x, part.center.y, 0});
  // The piece carries the drawing, the collider and the bubbles, while the outer part object
  // carries the placement. Moving or scaling the part therefore takes all of them along.
  engine::GameObject& piece = Child(partObject, "Piece", glm::vec3(0));
  Draw(piece, blueprint.partMeshes[index], blueprint.partMaterials[index]);
  piece.AddComponent<engine::MeshCollider>()->SetSharedMesh(blueprint.partColliders[index]);
  auto* controller = piece.AddComponent<PopItController>();
  for (size_t b = 0; b < part.bubbles.size(); ++b) BuildBubble(piece, *controller, blueprint, index, b);
  auto* container = partObject.AddComponent<ContainerPopIt>();
  // The spelled-out vector type picks the Init that takes controllers; the one that takes
  // neighbouring containers is called later, from WireNeighbours.
  container->Init(std::vector<PopItController*>{controller});
  return *container;
}

// Runs once all parts exist, because a part may name a neighbour with a higher index than its own.
void WireNeighbours(const ToyBlueprint& blueprint, const std::vector<ContainerPopIt*>& parts) {
  for (size_t i = 0; i < parts.size(); ++i) {
    std::vector<ContainerPopIt*> nearest;
    for (int n : blueprint.layout.parts[i].neighbours) nearest.push_back(parts[static_cast<size_t>(n)]);
    parts[i]->Init(nearest);
  }
}

void MoveToTray(engine::GameObject& root, const ToyBlueprint& blueprint, const std::vector<ContainerPopIt*>& parts) {
  for (size_t i = 0; i < parts.size(); ++i) {
    const glm::vec2 tray = blueprint.layout.parts[i].tray;
    engine::Transform& t = parts[i]->GetTransform();
    // Tray places are in the root's space, but the part hangs under the toy, which is shifted by
    // toyCenter; setting the world position takes that shift out. With the toy at (0, 1.2), a tray
    // place of (1, -2) becomes (1, -3.2) relative to the toy.
    t.SetPosition(root.GetTransform().TransformPoint({tray.x, tray.y, 0}));
    t.SetLocalScale(glm::vec3(blueprint.recipe.trayScale));
  }
}

void Encapsulate(engine::Rect& bounds, glm::vec2 min, glm::vec2 max) {
  // A rect with neither width nor height counts as not started, so the first box replaces it
  // instead of being joined to the origin.
  if (bounds.width <= 0 && bounds.height <= 0) {
    bounds = engine::Rect{min.x, min.y, max.x - min.x, max.y - min.y};
    return;
  }
  const glm::vec2 low = glm::min(bounds.Min(), min), high = glm::max(bounds.Max(), max);
  bounds = engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

// The frame's board and every part at its tray place and tray scale, in the root's x and y.
engine::Rect FieldBounds(const ToyBlueprint& blueprint) {
  engine::Rect bounds;
  const glm::vec2 centre = blueprint.recipe.toyCenter;
  if (blueprint.board) {
    const engine::MeshBounds board = blueprint.board->Bounds();
    // The board's mesh is centred on the frame, hence the shift: with toyCenter at (0, 1.2), a
    // board from -2 to 2 in y covers -0.8 to 3.2.
    Encapsulate(bounds, centre + glm::vec2(board.min), centre + glm::vec2(board.max));
  }
  for (size_t i = 0; i < blueprint.layout.parts.size(); ++i) {
    const glm::vec2 tray = blueprint.layout.parts[i].tray;
    const float scale = blueprint.recipe.trayScale;
    if (i < blueprint.partMeshes.size() && blueprint.partMeshes[i]) {
      const engine::MeshBounds part = blueprint.partMeshes[i]->Bounds();
      // Scaled about the part's centre and then moved, matching MoveToTray: at scale 0.75 and tray
      // x 1, an edge at 0.8 lands at 1.6.
      Encapsulate(bounds, tray + glm::vec2(part.min) * scale, tray + glm::vec2(part.max) * scale);
    } else {
      const Polygon2D::Points& outline = blueprint.layout.parts[i].outline;
      for (const glm::vec2& p : outline) Encapsulate(bounds, tray + p * scale, tray + p * scale);
    }
  }
  return bounds;
}
}  // namespace

void LevelTemplateBuilder::Build(engine::GameObject& root, const ToyBlueprint& blueprint) {
  std::vector<ContainerZone*> zones;
  LevelZone& levelZone = BuildFrame(root, blueprint, zones);
  const glm::vec2 centre = blueprint.recipe.toyCenter;
  engine::GameObject& toy = Child(root, "Toy", {centre.x, centre.y, 0});
  engine::GameObject& complete = Child(toy, "Complete", glm::vec3(0));
  std::vector<ContainerPopIt*> parts;
  for (size_t i = 0; i < blueprint.layout.parts.size(); ++i) parts.push_back(&BuildPart(toy, blueprint, i));
  WireNeighbours(blueprint, parts);
  levelZone.Init(zones);
  auto* level = root.AddComponent<LevelController>();
  level->Init(levelZone, parts, complete.GetTransform());
  level->m_countCrystal = blueprint.recipe.crystals;
  level->m_soundDataLevel = blueprint.sounds;
  if (blueprint.recipe.bonus) root.AddComponent<LevelBonusController>()->m_rotateObject = &complete.GetTransform();
  // Has to follow the wiring above: finish places are recorded from where the parts stand under
  // the toy, and an earlier move would record the tray instead.
  MoveToTray(root, blueprint, parts);
  root.AddComponent<PlayField>()->SetLocalBounds(FieldBounds(blueprint));
}
