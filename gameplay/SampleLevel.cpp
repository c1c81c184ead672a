/*
 * Builds playable toys purely in code, from a SampleLevelShape to templates registered in the
 * asset database. MakeTemplate wraps Build, which creates parts and zones cell by cell, links
 * neighbours, initialises the zone and level controllers and finally moves the parts to the tray.
 * Parts and zones are stored in the same row-major order, so index i means the same grid cell in
 * both lists. AddCatalogue and AddBonus go through AddSample, which registers a template together
 * with a pool that holds just that template.
 */
#include "gameplay/SampleLevel.h"

#include <vector>

#include "content/LevelBonusItemInfo.h"
#include "content/LevelData.h"
#include "content/LevelVariantsData.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/ContainerZone.h"
#include "gameplay/LevelBonusController.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelZone.h"
#include "gameplay/PopItController.h"
#include "gameplay/PopItItem.h"
#include "gameplay/ZoneItem.h"

namespace {
// Slightly under kCell, which leaves a gap of 0.04 between neighbouring parts in the finished toy.
constexpr float kPieceSide = 0.96f;
// At tray scale a part is 0.96 × 0.75 = 0.72 wide, so unrotated parts stand 0.38 apart.
constexpr float kTraySpacing = 1.1f;
constexpr int kTrayColumns = 4;
// The piece's own collider is flat at z = 0, so the bubble's box stands out 0.1 in front of it and
// a ray from the camera meets the bubble first.
constexpr float kBubbleDepth = 0.2f;

std::shared_ptr<const engine::MeshData> Square(float side) {
  auto mesh = std::make_shared<engine::MeshData>();
  const float h = side / 2;
  mesh->vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

// Centres the grid on x = 0 and kFrameY, with row 0 at the bottom: 3 columns give x = -1, 0, 1 and
// 2 rows give y = 1 and 2.
glm::vec3 FinishOf(const SampleLevelShape& shape, int column, int row) {
  return {(static_cast<float>(column) - static_cast<float>(shape.columns - 1) / 2) * SampleLevel::kCell,
          SampleLevel::kFrameY + (static_cast<float>(row) - static_cast<float>(shape.rows - 1) / 2) * SampleLevel::kCell, 0};
}

// Fills rows of four from the left and adds further rows downwards: index 5 is column 1, row 1, at
// x = (1 - 1.5) × 1.1 = -0.55 and y = -2 - 1.1 = -3.1.
glm::vec3 TrayOf(int index) {
  const int column = index % kTrayColumns;
  const int row = index / kTrayColumns;
  return {(static_cast<float>(column) - (kTrayColumns - 1) / 2.0f) * kTraySpacing,
          SampleLevel::kTrayY - static_cast<float>(row) * kTraySpacing, 0};
}

PopItController* BuildPiece(engine::GameObject& part, int perSide, const std::shared_ptr<const engine::MeshData>& square) {
  engine::GameObject* pieceObject = engine::GameObject::Create("Piece", &part.GetTransform());
  pieceObject->AddComponent<engine::MeshCollider>()->SetSharedMesh(square);
  auto* piece = pieceObject->AddComponent<PopItController>();
  // Bubbles sit at the centres of equal cells: with 2 per side the step is 0.48, the centres are
  // at -0.24 and 0.24, and each box is 0.432 wide, leaving 0.048 between them.
  const float step = kPieceSide / static_cast<float>(perSide);
  for (int by = 0; by < perSide; ++by) {
    for (int bx = 0; bx < perSide; ++bx) {
      engine::GameObject* bubble = engine::GameObject::Create("Bubble", &pieceObject->GetTransform());
      bubble->GetTransform().SetLocalPosition(
          {(static_cast<float>(bx) + 0.5f) * step - kPieceSide / 2, (static_cast<float>(by) + 0.5f) * step - kPieceSide / 2, 0});
      // The box goes on before the PopItItem, whose Awake looks it up; without it Show and Hide
      // would do nothing.
      bubble->AddComponent<engine::BoxCollider>()->SetSize({step * 0.9f, step * 0.9f, kBubbleDepth});
      piece->Init(*bubble->AddComponent<PopItItem>());
    }
  }
  return piece;
}

ContainerZone* BuildZone(engine::GameObject& frame, const glm::vec3& finish, int index) {
  engine::GameObject* zoneObject = engine::GameObject::Create("Zone " + std::to_string(index), &frame.GetTransform());
  auto* zone = zoneObject->AddComponent<ContainerZone>();
  engine::GameObject* item = engine::GameObject::Create("Drop", &zoneObject->GetTransform());
  // A world position, as the zone object itself stays at the frame's origin. The camera looks
  // along +z, so the drop box lies behind the part that covers it.
  item->GetTransform().SetPosition(finish + glm::vec3(0, 0, SampleLevel::kZoneDepth));
  item->AddComponent<engine::BoxCollider>()->SetSize({kPieceSide, kPieceSide, 0.1f});
  item->AddComponent<engine::MeshRenderer>();
  zone->Init(std::vector<ZoneItem*>{item->AddComponent<ZoneItem>()});
  return zone;
}

void Build(const SampleLevelShape& shape, engine::GameObject& root) {
  auto* level = root.AddComponent<LevelController>();
  level->m_countCrystal = shape.countCrystal;
  engine::GameObject* dummy = engine::GameObject::Create("Complete Dummy", &root.GetTransform());
  if (shape.bonus) root.AddComponent<LevelBonusController>()->m_rotateObject = &dummy->GetTransform();
  engine::GameObject* frame = engine::GameObject::Create("Frame", &root.GetTransform());
  auto* levelZone = frame->AddComponent<LevelZone>();
  levelZone->m_matSelectZone = engine::Material::Create("Zone Select");
  levelZone->m_matDeSelectZone = engine::Material::Create("Zone Deselect");

  // One mesh serves as the collider shape of every piece in the level.
  const auto square = Square(kPieceSide);
  std::vector<ContainerPopIt*> parts;
  std::vector<ContainerZone*> zones;
  for (int row = 0; row < shape.rows; ++row) {
    for (int column = 0; column < shape.columns; ++column) {
      // Equals row × columns + column, which the neighbour loop below turns back into a column and
      // a row.
      const int index = static_cast<int>(parts.size());
      const glm::vec3 finish = FinishOf(shape, column, row);
      engine::GameObject* partObject = engine::GameObject::Create("Part " + std::to_string(index), &root.GetTransform());
      partObject->GetTransform().SetPosition(finish);
      auto* part = partObject->AddComponent<ContainerPopIt>();
      part->Init(std::vector<PopItController*>{BuildPiece(*partObject, shape.bubblesPerSide, square)});
      parts.push_back(part);
      zones.push_back(BuildZone(*frame, finish, index));
    }
  }
  // A second pass, because the right and upper neighbours do not exist yet while a part is being
  // made. The edge tests stop links from wrapping round a row: with 3 columns, parts 2 and 3
  // follow each other but do not touch. In a 3 × 2 grid part 4 gets 3, 5 and 1.
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
    const int column = i % shape.columns;
    const int row = i / shape.columns;
    std::vector<ContainerPopIt*> neighbours;
    if (column > 0) neighbours.push_back(parts[static_cast<size_t>(i - 1)]);
    if (column + 1 < shape.columns) neighbours.push_back(parts[static_cast<size_t>(i + 1)]);
    if (row > 0) neighbours.push_back(parts[static_cast<size_t>(i - shape.columns)]);
    if (row + 1 < shape.rows) neighbours.push_back(parts[static_cast<size_t>(i + shape.columns)]);
    parts[static_cast<size_t>(i)]->Init(neighbours);
  }
  levelZone->Init(zones);
  // Runs while the parts still stand at their finish positions, unturned and at full size; after
  // the tray loop it would be given the tray poses instead.
  level->Init(*levelZone, parts, dummy->GetTransform());
  // the parts wait in the tray, a little turned, until the player drags them to the frame
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
    engine::Transform& transform = parts[static_cast<size_t>(i)]->GetTransform();
    // Cycles through -15, 0 and 15 degrees by index.
    const glm::vec3 rotation(0, 0, static_cast<float>((i % 3) - 1) * 15.0f);
    transform.SetPosition(TrayOf(i));
    transform.SetLocalEulerAngles(rotation);
    transform.SetLocalScale(glm::vec3(SampleLevel::kTrayScale));
    // Must repeat the pose set just above, so that the recorded start and the actual one agree.
    parts[static_cast<size_t>(i)]->SetStartTransform(TrayOf(i), rotation, glm::vec3(SampleLevel::kTrayScale));
  }
}
}  // namespace

// The shape is captured by value, since the template is used after the caller's shape may be gone.
std::unique_ptr<engine::ObjectTemplate> SampleLevel::MakeTemplate(const SampleLevelShape& shape, std::string name) {
  return std::make_unique<engine::ObjectTemplate>(std::move(name), [shape](engine::GameObject& root) { Build(shape, root); });
}

engine::GameObject* SampleLevel::MakeCamera() {
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->SetTag(engine::Camera::kMainCameraTag);
  object->GetTransform().SetPosition({0, 0, -kCameraDistance});
  object->AddComponent<engine::Camera>();
  return object;
}

namespace {
// The database takes ownership of both assets; the raw pointers kept in the pool and the returned
// record only refer to them.
LevelInfos AddSample(engine::AssetDatabase& assets, const SampleLevelShape& shape, const std::string& name) {
  engine::ObjectTemplate* level = assets.Add("Sample Levels/" + name, SampleLevel::MakeTemplate(shape, name));
  auto* pool = assets.Add("Sample Levels/" + name + " Pool", std::make_unique<LevelVariantsData>());
  pool->m_levels = {level};
  return {pool, level, name};
}
}  // namespace

LevelData* SampleLevel::AddCatalogue(engine::AssetDatabase& assets) {
  auto* catalogue = assets.Add("Sample Levels/Catalogue", std::make_unique<LevelData>());
  // From 2 parts with 8 bubbles in all, through 16 and 24, to 6 parts with 54.
  const SampleLevelShape shapes[] = {{.columns = 2, .rows = 1, .bubblesPerSide = 2, .countCrystal = 1},
                                     {.columns = 2, .rows = 2, .bubblesPerSide = 2, .countCrystal = 2},
                                     {.columns = 3, .rows = 2, .bubblesPerSide = 2, .countCrystal = 3},
                                     {.columns = 3, .rows = 2, .bubblesPerSide = 3, .countCrystal = 5}};
  int index = 0;
  for (const SampleLevelShape& shape : shapes) {
    catalogue->m_levels.push_back(AddSample(assets, shape, "Sample " + std::to_string(++index)));
    // Pushed in step with m_levels, so both lists share an index.
    catalogue->m_levelVariants.push_back(catalogue->m_levels.back().m_levelVariant);
  }
  return catalogue;
}

LevelBonusItemInfo* SampleLevel::AddBonus(engine::AssetDatabase& assets) {
  auto* bonus = assets.Add("Sample Levels/Bonus", std::make_unique<LevelBonusItemInfo>());
  // The bonus flag makes Build add the LevelBonusController. This toy has 2 × 9 = 18 bubbles and
  // stays out of the catalogue's lists.
  bonus->m_reward = AddSample(assets, {.columns = 2, .rows = 1, .bubblesPerSide = 3, .countCrystal = 2, .bonus = true},
                              "Sample Simple");
  return bonus;
}
