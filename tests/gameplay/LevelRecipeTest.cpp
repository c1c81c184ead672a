/*
 * Follows toy levels from recipe to playable object. A recipe is checked and turned into a
 * blueprint with a layout and materials; instantiating the template adds meshes and creates the
 * level with its parts, bubbles and zones. The first tests build recipes in memory and inspect the
 * objects, the next spoil a valid recipe one way at a time and expect the reason. Then recipes are
 * written as files in a temporary folder, to see when a fault is reported and how pools and
 * catalogues get round it. The last tests hold the shipped levels to their rules.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ContentTypes.h"
#include "content/LevelBonusItemInfo.h"
#include "content/LevelData.h"
#include "content/LevelVariantsData.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/ContainerZone.h"
#include "gameplay/LevelBonusController.h"
#include "gameplay/LevelController.h"
#include "content/SkinLook.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "gameplay/LevelRecipeTemplate.h"
#include "gameplay/LevelRecipeTypes.h"
#include "gameplay/LevelZone.h"
#include "gameplay/PopItController.h"
#include "gameplay/PopItItem.h"
#include "gameplay/ZoneItem.h"

namespace toy::test {
namespace {

using ::testing::HasSubstr;

// A round toy cut in three upright strips, the strips waiting in a row below the frame.
LevelRecipe ThreeStrips() {
  // The valid starting point which other tests alter. Two cuts make three parts, and the tray
  // needs exactly one place for each part, so a test that changes the number of cuts must change
  // the tray too. The 5 crystals must not exceed the number of bubbles.
  LevelRecipe recipe;
  recipe.name = "Test toy";
  recipe.outlineShape = "circle";
  recipe.size = 3;
  recipe.cutKind = "vertical";
  recipe.cutAt = {-0.5f, 0.5f};
  recipe.toyCenter = {0, 1.2f};
  recipe.tray = {{-2, -2.6f}, {0, -2.6f}, {2, -2.6f}};
  recipe.crystals = 5;
  return recipe;
}

class LevelRecipeTest : public ::testing::Test {
 protected:
  // Takes the recipe by value, so callers can pass an altered copy, and hands it on to the
  // template. The template belongs to the fixture, which lets tests compare the built objects with
  // its blueprint afterwards.
  engine::GameObject& Build(LevelRecipe recipe) {
    std::string error;
    EXPECT_TRUE(level.Prepare(std::move(recipe), nullptr, error)) << error;
    return *level.Instantiate();
  }
  // Casts a ray along positive z, the way a player looks into the scene. Smaller z is therefore
  // nearer to the viewer, which the depth checks below rely on.
  static bool Hits(const glm::vec3& from, engine::RaycastHit& hit) {
    return engine::Physics::Raycast(engine::Ray(from, {0, 0, 1}), hit);
  }

  // Declared before the template, so it is constructed first and destroyed last, and the template
  // never outlives the engine.
  engine::Engine engine;
  LevelRecipeTemplate level;
};

TEST_F(LevelRecipeTest, PartIIsBoundToZoneIAndFinishesOverIt) {
  engine::GameObject& root = Build(ThreeStrips());
  auto* controller = root.GetComponent<LevelController>();
  ASSERT_NE(controller, nullptr);
  auto* levelZone = root.GetComponentInChildren<LevelZone>();
  ASSERT_NE(levelZone, nullptr);
  const std::vector<ContainerPopIt*> parts = controller->ContainerPopIts();
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(levelZone->ContainerZones().size(), 3u);
  // Index i has to mean the same in the list of parts and in the list of zones. The finish
  // position matches the zone in x and y, but has a smaller z, so the placed part covers its zone.
  for (size_t i = 0; i < parts.size(); ++i) {
    ContainerZone* zone = levelZone->GetZoneItemToIndex(static_cast<int>(i));
    ASSERT_EQ(parts[i]->Zone(), zone) << i;
    const glm::vec3 zoneAt = zone->GetTransform().Position();
    EXPECT_NEAR(parts[i]->FinishPosition().x, zoneAt.x, 1e-4) << i;
    EXPECT_NEAR(parts[i]->FinishPosition().y, zoneAt.y, 1e-4) << i;
    EXPECT_LT(parts[i]->FinishPosition().z, zoneAt.z) << "the zone lies behind the placed part";
  }
  // Parts of a vertical cut are numbered from left to right.
  EXPECT_LT(parts[0]->FinishPosition().x, parts[1]->FinishPosition().x);
  ASSERT_TRUE(controller->m_completeDummy);
  EXPECT_EQ(controller->m_countCrystal, 5);
}

TEST_F(LevelRecipeTest, NeighbourListsNameThePartsSharingAnEdgeBothWays) {
  engine::GameObject& root = Build(ThreeStrips());
  const std::vector<ContainerPopIt*> parts = root.GetComponent<LevelController>()->ContainerPopIts();
  // The middle strip touches both others, while strips 0 and 2 have it between them and share no
  // edge. The loop then checks that a neighbour names the part back, since a one-sided link would
  // make the answer depend on which part is asked.
  EXPECT_THAT(parts[0]->NearestPopIts(), ::testing::ElementsAre(parts[1]));
  EXPECT_THAT(parts[1]->NearestPopIts(), ::testing::ElementsAre(parts[0], parts[2]));
  for (ContainerPopIt* part : parts)
    for (ContainerPopIt* other : part->NearestPopIts()) {
      const std::vector<ContainerPopIt*> back = other->NearestPopIts();
      EXPECT_NE(std::find(back.begin(), back.end(), part), back.end());
    }
}

TEST_F(LevelRecipeTest, PiecesAreChildrenWithMeshCollidersAndBubblesSitBelowThemWithBoxes) {
  engine::GameObject& root = Build(ThreeStrips());
  int bubbles = 0;
  for (ContainerPopIt* part : root.GetComponent<LevelController>()->ContainerPopIts()) {
    // The tree is part, then piece, then bubbles. An uncut strip has a single piece, whose mesh
    // collider is on from the start so the part can be picked up. The boxes of the bubbles start
    // switched off, so they do not take rays meant for the piece.
    ASSERT_EQ(part->PopItControllers().size(), 1u);
    PopItController* piece = part->PopItControllers()[0];
    EXPECT_EQ(piece->GetGameObject().ParentObject(), &part->GetGameObject());
    ASSERT_NE(piece->MeshCollider(), nullptr);
    EXPECT_TRUE(piece->MeshCollider()->SharedMesh());
    EXPECT_TRUE(piece->MeshCollider()->Enabled());
    for (PopItItem* bubble : part->GetPopItItems()) {
      EXPECT_EQ(bubble->GetGameObject().ParentObject(), &piece->GetGameObject());
      ASSERT_NE(bubble->BoxCollider(), nullptr);
      EXPECT_FALSE(bubble->BoxCollider()->Enabled());
      ++bubbles;
    }
  }
  EXPECT_GE(bubbles, 5);
  // Bubbles counted through the built objects must agree with the layout, so none is lost or made
  // twice on the way.
  EXPECT_EQ(bubbles, level.Blueprint()->layout.BubbleCount());
}

// A cut through the centre runs along a column of a lattice centred there and leaves it out; the
// lattice moved by half a step keeps a column on each side of the cut.
TEST(ToyLatticeTest, AnOffsetLatticeKeepsTheColumnsBesideACutThroughTheCentre) {
  LevelRecipe recipe = ThreeStrips();
  // One cut gives two parts, so a tray place has to go as well, or the recipe would be refused.
  recipe.cutAt = {0};
  recipe.tray.pop_back();
  recipe.layout = "square";
  recipe.spacing = 0.6f;
  recipe.bubbleRadius = 0.22f;
  const auto columns = [](const ToyLayout& layout) {
    // Collects the x of the bubble columns in tenths of a unit. Bubble positions are relative to
    // the centre of their part, so that centre is added first. Rounding to whole numbers lets a
    // set merge bubbles of one column despite small float differences.
    std::set<int> found;
    for (const ToyLayout::Part& part : layout.parts)
      for (const glm::vec2& bubble : part.bubbles) found.insert(static_cast<int>(std::lround((part.center.x + bubble.x) * 10)));
    return found;
  };
  const ToyLayout centred = ToyLayout::Build(recipe);
  // Half of the spacing of 0.6. The centred lattice has columns at -1.2, -0.6, 0, 0.6 and 1.2, and
  // loses the one at 0 to the cut. Moved, the nearest columns are 0.3 from the cut, more than the
  // bubble radius of 0.22, so both stay.
  recipe.latticeOffset = {0.3f, 0.3f};
  const ToyLayout moved = ToyLayout::Build(recipe);
  ASSERT_TRUE(centred.IsValid() && moved.IsValid());
  EXPECT_EQ(columns(centred), (std::set<int>{-12, -6, 6, 12}));
  EXPECT_EQ(columns(moved), (std::set<int>{-9, -3, 3, 9}));
  EXPECT_GT(moved.BubbleCount(), centred.BubbleCount());
}

TEST_F(LevelRecipeTest, ANewPopItSkinShowsOnEveryPieceAndBubbleOfTheToyBeingPlayed) {
  engine::GameObject& root = Build(ThreeStrips());
  auto skin = engine::Texture::Create("skin", engine::Image::Filled(2, 2, 10, 200, 30));
  // Applied after the toy was built, so the look has to reach materials already in use and not
  // just those made later.
  SkinLook::PopIt().Apply(skin, false);
  int drawn = 0;
  for (ContainerPopIt* part : root.GetComponent<LevelController>()->ContainerPopIts()) {
    // The piece and its bubbles have renderers of their own, so both kinds of object go in the
    // list and get the same check.
    std::vector<engine::GameObject*> looks = {&part->PopItControllers()[0]->GetGameObject()};
    for (PopItItem* bubble : part->GetPopItItems()) looks.push_back(&bubble->GetGameObject());
    for (engine::GameObject* object : looks) {
      const auto& material = object->GetComponent<engine::MeshRenderer>()->SharedMaterial();
      EXPECT_EQ(material->MainTexture(), skin);
      // The colour turns white together with the texture change, so the part's own colour is no
      // longer set on the material.
      EXPECT_EQ(material->GetColor(), engine::Color::White());
      ++drawn;
    }
  }
  // Guards against loops that ran over nothing: three pieces plus their bubbles have to be seen.
  EXPECT_GT(drawn, 5);
  SkinLook::PopIt().Reset();  // the plain look: the parts' own colours again
  const auto& piece = root.GetComponent<LevelController>()->ContainerPopIts()[0]->PopItControllers()[0]->GetGameObject();
  EXPECT_EQ(piece.GetComponent<engine::MeshRenderer>()->SharedMaterial()->MainTexture(), nullptr);
  EXPECT_NE(piece.GetComponent<engine::MeshRenderer>()->SharedMaterial()->GetColor(), engine::Color::White());
}

TEST_F(LevelRecipeTest, ZonesHaveDropCollidersSwitchedOffAndBothHighlightMaterials) {
  engine::GameObject& root = Build(ThreeStrips());
  auto* levelZone = root.GetComponentInChildren<LevelZone>();
  for (ContainerZone* zone : levelZone->ContainerZones()) {
    // The zones need at least one item before the first one is used after the loop. Their
    // colliders start off, because a zone should catch a drop just while its part is carried.
    ASSERT_FALSE(zone->ZoneItems().empty());
    for (ZoneItem* item : zone->ZoneItems()) {
      ASSERT_NE(item->BoxCollider(), nullptr);
      EXPECT_FALSE(item->BoxCollider()->Enabled());
      // The items refer to the very materials of the level zone, one for selected and one for not.
      // They must differ, or highlighting a zone would show nothing.
      EXPECT_EQ(item->MatOn(), levelZone->m_matSelectZone);
      EXPECT_EQ(item->MatOff(), levelZone->m_matDeSelectZone);
      EXPECT_NE(item->MatOn(), item->MatOff());
    }
    EXPECT_FALSE(zone->ZoneItems()[0]->MeshRenderers().empty());
  }
}

TEST_F(LevelRecipeTest, PartsWaitInTheTrayWhereRaysPickThemAndTheirOwnZoneCatchesThem) {
  engine::GameObject& root = Build(ThreeStrips());
  const LevelRecipe recipe = ThreeStrips();
  const std::vector<ContainerPopIt*> parts = root.GetComponent<LevelController>()->ContainerPopIts();
  for (size_t i = 0; i < parts.size(); ++i) {
    // Tray places are given in the plane z = 0, and the part should start there at the tray scale,
    // not at full size.
    const glm::vec3 tray(recipe.tray[i], 0);
    EXPECT_NEAR(glm::length(parts[i]->StartPosition() - tray), 0, 1e-4) << i;
    EXPECT_FLOAT_EQ(parts[i]->StartScale().x, recipe.trayScale);
    engine::RaycastHit hit;
    // The ray starts 5 units in front of the tray. The collider it meets sits on a child piece, so
    // the part is looked up through the parents.
    ASSERT_TRUE(Hits(tray + glm::vec3(0, 0, -5), hit)) << i;
    EXPECT_EQ(hit.GetCollider()->GetGameObject().GetComponentInParent<ContainerPopIt>(), parts[i]);

    parts[i]->ShowZoneCollider();  // as when the part is picked up
    // A point 1.2 in front of the finished place, where a carried part would be. The part itself
    // still lies in the tray, so the ray goes on to the zone behind.
    const glm::vec3 lifted = parts[i]->FinishPosition() + glm::vec3(0, 0, -1.2f);
    ASSERT_TRUE(Hits(lifted, hit)) << i;
    auto* item = hit.GetCollider()->GetGameObject().GetComponent<ZoneItem>();
    ASSERT_NE(item, nullptr) << i;
    EXPECT_EQ(item->GetGameObject().GetComponentInParent<ContainerZone>(), parts[i]->Zone());
    // Switched off again before the next part, so its ray cannot be answered by a zone left on
    // from this one.
    parts[i]->HideZoneCollider();
  }
}

TEST_F(LevelRecipeTest, ABonusRecipeTurnsItsCompleteDummy) {
  LevelRecipe recipe = ThreeStrips();
  recipe.bonus = true;
  engine::GameObject& root = Build(recipe);
  auto* bonus = root.GetComponent<LevelBonusController>();
  ASSERT_NE(bonus, nullptr);
  // The rotating object and the complete dummy must be the same object, not two copies, for the
  // finished toy to be what turns.
  EXPECT_EQ(bonus->m_rotateObject.Get(), root.GetComponent<LevelController>()->m_completeDummy.Get());
}

// One way to spoil a valid recipe. The first field becomes the test name, the function makes the
// fault, and the reason is a fragment that must occur in the error, so other faults may be listed
// beside it.
struct BrokenRecipe {
  const char* what;
  std::function<void(LevelRecipe&)> spoil;
  const char* reason;
};
// GoogleTest finds this by its name and uses it to print the parameter, which would otherwise be
// shown as raw bytes.
void PrintTo(const BrokenRecipe& c, std::ostream* os) { *os << c.what; }

class RecipeValidationTest : public ::testing::TestWithParam<BrokenRecipe> {};

TEST_P(RecipeValidationTest, TheRecipeIsRefusedWithItsNameAndTheReason) {
  LevelRecipe recipe = ThreeStrips();
  GetParam().spoil(recipe);
  engine::Engine engine;
  LevelRecipeTemplate level;
  std::string error;
  EXPECT_FALSE(level.Prepare(recipe, nullptr, error));
  EXPECT_THAT(error, HasSubstr("level recipe 'Test toy': "));
  EXPECT_THAT(error, HasSubstr(GetParam().reason));
  // A refused recipe leaves no half-made blueprint behind.
  EXPECT_EQ(level.Blueprint(), nullptr);
}

// Loaded as a catalogue loads it, the recipe is refused at once for faults of its outline, parts,
// tray or zones (each one the whole check finds too), or else when its level is asked for, with
// the reason.
TEST_P(RecipeValidationTest, ALaterPreparedRecipeIsRefusedByTheTimeItsLevelIsBuilt) {
  LevelRecipe recipe = ThreeStrips();
  GetParam().spoil(recipe);
  engine::Engine engine;
  engine::LogCapture log;
  LevelRecipeTemplate level;
  std::string error;
  // True means that the quick checks passed and the rest is put off. The log must then be empty,
  // and asking for the blueprint is what runs the full check and writes the one error line.
  // Checking the log before that call is therefore essential.
  if (level.PrepareLater(recipe, nullptr, error)) {
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(level.Blueprint(), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("level recipe 'Test toy': "));
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(GetParam().reason));
  } else {
    // Refused at once: a second template runs the full check on the same recipe, and the early
    // reasons must all be among its reasons. The early check may find less, but nothing that the
    // full one would not.
    std::string whole;
    LevelRecipeTemplate().Prepare(recipe, nullptr, whole);
    const std::string prefix = "level recipe 'Test toy': ";
    ASSERT_THAT(error, ::testing::StartsWith(prefix));
    // Reasons are joined by semicolons. The shared prefix is cut off first, then the rest is
    // split, and the space after a semicolon is skipped so that the fragment matches wherever it
    // stands in the longer text.
    std::stringstream reasons(error.substr(prefix.size()));
    for (std::string reason; std::getline(reasons, reason, ';');)
      EXPECT_THAT(whole, HasSubstr(reason.substr(reason.find_first_not_of(' '))));
  }
  EXPECT_EQ(level.Blueprint(), nullptr);
}

TEST(ToyLayoutTest, TheOutlineHasNoBubblesAndCompletingItGivesTheWholeLayout) {
  const LevelRecipe recipe = ThreeStrips();
  ToyLayout layout = ToyLayout::Outline(recipe);
  ASSERT_TRUE(layout.IsValid());
  EXPECT_EQ(layout.parts.size(), 3u);
  EXPECT_EQ(layout.BubbleCount(), 0);
  // Completing in place has to reach the same result as building in one go. Outlines, bubbles and
  // neighbours are compared exactly, without a tolerance, so both ways must do the same
  // arithmetic.
  layout.Complete(recipe);
  const ToyLayout whole = ToyLayout::Build(recipe);
  ASSERT_EQ(layout.parts.size(), whole.parts.size());
  for (size_t i = 0; i < whole.parts.size(); ++i) {
    EXPECT_EQ(layout.parts[i].outline, whole.parts[i].outline);
    EXPECT_EQ(layout.parts[i].bubbles, whole.parts[i].bubbles);
    EXPECT_EQ(layout.parts[i].neighbours, whole.parts[i].neighbours);
  }
  EXPECT_GT(whole.BubbleCount(), 0);
  EXPECT_TRUE(layout.IsValid());
}

void TwoZones(LevelRecipe& r) {
  // The valid recipe names no zones and still gets one for each part. Here the recipe gives them
  // itself, so parts beyond the list go without: parts 0 and 1 have a zone and part 2 has none.
  r.zonesAuthored = true;
  // A zone is a list of drop boxes, and a box is a centre followed by a size.
  r.zones = {{{{0, 0}, {0.5f, 0.5f}}}, {{{0, 0}, {0.5f, 0.5f}}}};
}

// The cases change the three-strip recipe, and the part numbers in the reasons count from 0. Some
// numbers: 40 cuts make 41 parts against a limit of 16; dropping one tray place leaves 2 for 3
// parts; tray places 0.3 apart make parts 0 and 1 overlap. Part 1 moved to one unit right of the
// toy's centre lies over the zone of part 2, so a drop there could not reach that zone.
INSTANTIATE_TEST_SUITE_P(
    Faults, RecipeValidationTest,
    ::testing::Values(
        BrokenRecipe{"a part without zone", TwoZones, "part 2 has no zone"},
        BrokenRecipe{"a zone without collider",
                     [](LevelRecipe& r) {
                       TwoZones(r);
                       // Part 2 now has a zone, but an empty one, so the reason names the collider
                       // that is lacking.
                       r.zones.push_back({});
                     },
                     "part 2 has no zone: zone 2 has no collider"},
        BrokenRecipe{"a flat drop box",
                     [](LevelRecipe& r) {
                       TwoZones(r);
                       // The box is 0 wide and 0.5 high; one side of zero is enough to leave
                       // nothing to hit.
                       r.zones.push_back({{{0, 0}, {0, 0.5f}}});
                     },
                     "zone 2 collider 0 cannot be reached: it has no size"},
        BrokenRecipe{"a drop box off its part",
                     [](LevelRecipe& r) {
                       TwoZones(r);
                       // The toy is 3 units across, so a centre 4 units to the side cannot be
                       // inside a part of it.
                       r.zones.push_back({{{4, 0}, {0.5f, 0.5f}}});
                     },
                     "zone 2 collider 0 cannot be reached: its centre lies outside its part"},
        BrokenRecipe{"a drop box under a waiting part",
                     [](LevelRecipe& r) { r.tray[1] = r.toyCenter + glm::vec2(1, 0); },
                     "zone 2 collider 0 cannot be reached: part 1 lies over it in the tray"},
        BrokenRecipe{"parts on top of each other", [](LevelRecipe& r) { r.tray[1] = r.tray[0] + glm::vec2(0.3f, 0); },
                     "parts 0 and 1 overlap in the tray"},
        BrokenRecipe{"a part on the frame", [](LevelRecipe& r) { r.tray[2] = {1.2f, 1}; }, "part 2 overlaps the frame"},
        BrokenRecipe{"more crystals than bubbles", [](LevelRecipe& r) { r.crystals = 500; }, "bubbles cannot carry 500 crystals"},
        BrokenRecipe{"too few tray places", [](LevelRecipe& r) { r.tray.pop_back(); }, "tray: 2 places for 3 parts"},
        BrokenRecipe{"a needle lattice", [](LevelRecipe& r) { r.spacing = 0.001f; }, "lattice: spacing must be at least 0.05"},
        BrokenRecipe{"a lattice moved far away", [](LevelRecipe& r) { r.latticeOffset = {1e9f, 0}; },
                     "lattice: offset must lie within 20"},
        BrokenRecipe{"a giant toy", [](LevelRecipe& r) { r.size = 1e9f; }, "size must lie between 0 and 20"},
        BrokenRecipe{"a vast outline",
                     [](LevelRecipe& r) {
                       // The named shape is cleared so that the points below define the outline
                       // instead.
                       r.outlineShape.clear();
                       r.outlinePoints = {{0, 0}, {1e8f, 0}, {0, 1e8f}};
                     },
                     "outline: must fit in 20 units"},
        BrokenRecipe{"a toy in crumbs", [](LevelRecipe& r) { r.cutAt.assign(40, 0.1f); }, "cut: 41 parts are more than 16"},
        BrokenRecipe{"a flat toy", [](LevelRecipe& r) { r.depth = 0; }, "depth and trayScale must be positive"},
        BrokenRecipe{"an unknown outline", [](LevelRecipe& r) { r.outlineShape = "blob"; }, "outline: unknown shape 'blob'"},
        BrokenRecipe{"an unknown cut", [](LevelRecipe& r) { r.cutKind = "zigzag"; }, "cut: unknown kind 'zigzag'"},
        BrokenRecipe{"a wide wedge",
                     [](LevelRecipe& r) {
                       r.cutKind = "radial";
                       // Angles in degrees. The wedges span 90, 210 and 60, and the second one is
                       // over the limit of 180.
                       r.cutAt = {0, 90, 300};
                     },
                     "narrower than 180"},
        BrokenRecipe{"a cut past the outline", [](LevelRecipe& r) { r.cutAt = {-0.5f, 2.5f}; }, "part 2 is empty"},
        BrokenRecipe{"a part in two islands",
                     [](LevelRecipe& r) {  // a U cut across its two arms
                       r.outlineShape.clear();
                       // The arms stand at x from -1.5 to -0.5 and from 0.5 to 1.5, with the notch
                       // between them reaching down to y = 0. A horizontal cut at 0.5 passes above
                       // the notch floor, so the upper part is two separate blocks.
                       r.outlinePoints = {{-1.5f, -1}, {1.5f, -1}, {1.5f, 1.5f}, {0.5f, 1.5f},
                                          {0.5f, 0}, {-0.5f, 0}, {-0.5f, 1.5f}, {-1.5f, 1.5f}};
                       r.cutKind = "horizontal";
                       r.cutAt = {0.5f};
                     },
                     "falls apart into separate islands"}),
    [](const auto& info) {
      // Test names may hold just letters, digits and underscores, so "a flat toy" becomes
      // "a_flat_toy". The descriptions have to stay unique and free of other punctuation.
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

class RecipeAssetTest : public ::testing::Test {
 protected:
  RecipeAssetTest() {
    RegisterLevelRecipeTypes();
    // Opening a file for writing does not create its folder, so this must exist before the first
    // recipe is written.
    std::filesystem::create_directories(root / "Levels");
    engine.Assets().SetRoot(root);
  }
  ~RecipeAssetTest() override { std::filesystem::remove_all(root); }
  // The path is the asset path without extension, as it is passed to Load. The temporary stream
  // closes at the end of the statement, so the file is complete before anything loads it.
  void Write(const std::string& path, const std::string& text) { std::ofstream(root / (path + ".json")) << text; }
  // Levels/Good, a level, and Levels/Broken, a recipe with the fault its fields make.
  void WriteGoodAndBroken(const std::string& brokenFields) {
    // Makes the pool and catalogue types known, which the tests using these two recipes load
    // afterwards.
    RegisterContentTypes();
    Write("Levels/Good", R"({"type": "LevelRecipe", "fields": {"name": "Good", "outline": "circle",
        "tray": [[0, -2.6]], "crystals": 1}})");
    // The given fields are pasted in after the name, so they must be a comma-separated list
    // without a closing brace or a trailing comma.
    Write("Levels/Broken", R"({"type": "LevelRecipe", "fields": {"name": "Broken", )" + brokenFields + "}}");
  }

  // The process id keeps test programs running at the same time out of each other's files. Tests
  // within one process run in turn and the destructor deletes the folder, so they can reuse the
  // name.
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("toy-recipes-" + std::to_string(::getpid()));
  engine::Engine engine;
};

TEST_F(RecipeAssetTest, ARecipeFileIsALevelTemplateAndABrokenOneIsReportedByName) {
  // One cut at 0 divides the heart in two, which matches the two tray places and the two parts
  // expected below.
  Write("Levels/Good", R"({"type": "LevelRecipe", "fields": {"name": "Good", "outline": "heart", "size": 3,
      "cut": {"kind": "vertical", "at": [0]}, "tray": [[-1.5, -2.6], [1.5, -2.6]], "crystals": 3}})");
  Write("Levels/Broken", R"({"type": "LevelRecipe", "fields": {"name": "Broken", "outline": "heart",
      "tray": [[0, -2.6]], "crystals": 900}})");
  // Without a cut the toy is one part, and the empty tray has 0 places for it.
  Write("Levels/Trayless", R"({"type": "LevelRecipe", "fields": {"name": "Trayless", "outline": "heart", "tray": []}})");
  engine::LogCapture log;
  auto* good = engine.Assets().Load<engine::ObjectTemplate>("Levels/Good");
  ASSERT_NE(good, nullptr);
  engine::GameObject* instance = good->Instantiate();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->Name(), "Level Good");
  EXPECT_EQ(instance->GetComponent<LevelController>()->ContainerPopIts().size(), 2u);
  // a fault of the outline, parts or tray fails the load
  EXPECT_EQ(engine.Assets().Load<engine::ObjectTemplate>("Levels/Trayless"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Levels/Trayless"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level recipe 'Trayless': tray: 0 places for 1 parts"));
  // the crystals need the bubbles, which are worked out when the level is about to be built: then
  // it is reported and builds no level
  auto* broken = engine.Assets().Load<engine::ObjectTemplate>("Levels/Broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_FALSE(log.Contains("Broken"));
  engine::GameObject* empty = broken->Instantiate();
  // Either outcome is accepted, no object or an object without a level controller, as long as no
  // playable level comes out.
  EXPECT_TRUE(!empty || !empty->GetComponent<LevelController>());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Levels/Broken"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level recipe 'Broken': "));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot carry 900 crystals"));
  // Cleared so that the count below covers the second attempt alone.
  log.Clear();
  broken->Instantiate();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "said once";
}

// A toy's layout is worked out when it is first asked for, its meshes and ray trees only for the toys built.
TEST_F(RecipeAssetTest, AToysGeometryIsMadeWhenItsFirstLevelIsBuiltAndSharedByTheNext) {
  Write("Levels/Good", R"({"type": "LevelRecipe", "fields": {"name": "Good", "outline": "heart", "size": 3,
      "cut": {"kind": "vertical", "at": [0]}, "tray": [[-1.5, -2.6], [1.5, -2.6]], "crystals": 3}})");
  auto* level = dynamic_cast<LevelRecipeTemplate*>(engine.Assets().Load<engine::ObjectTemplate>("Levels/Good"));
  ASSERT_NE(level, nullptr);
  // A reference kept over the whole test, so the later checks see geometry appear in this same
  // blueprint. Asking for it must not make the meshes yet.
  const ToyBlueprint& blueprint = *level->Blueprint();
  EXPECT_FALSE(blueprint.HasGeometry());
  EXPECT_EQ(blueprint.layout.parts.size(), 2u);  // the layout is known, for the counts of levels ahead
  EXPECT_EQ(blueprint.partMaterials.size(), 2u);

  // Gathers the addresses of the collider meshes. Equal lists then mean that two levels share the
  // same mesh objects, not merely meshes that look alike.
  const auto colliderMeshes = [](engine::GameObject& root) {
    std::vector<const engine::MeshData*> meshes;
    for (auto* collider : root.GetComponentsInChildren<engine::MeshCollider>(true)) meshes.push_back(collider->SharedMesh().get());
    return meshes;
  };
  engine::GameObject* first = level->Instantiate();
  ASSERT_TRUE(blueprint.HasGeometry());
  EXPECT_EQ(blueprint.partMeshes.size(), 2u);
  EXPECT_EQ(blueprint.partColliders.size(), 2u);
  const auto meshes = colliderMeshes(*first);
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_NE(meshes[0], nullptr);
  for (size_t i = 0; i < 2; ++i)
    EXPECT_EQ(blueprint.partColliders[i], blueprint.partMeshes[i]->Triangles()) << "a part's rays share its drawn mesh";
  // Holding the pointer keeps the first bubble mesh alive, so a newly made one could not turn up
  // at the same address and pass as unchanged.
  const std::shared_ptr<engine::Mesh> bubble = blueprint.bubble;
  level->PrepareGeometry();  // made already: nothing changes
  EXPECT_EQ(blueprint.bubble, bubble);
  // The second level is built while the first still exists, and has to point at the same collider
  // meshes in the same order.
  EXPECT_EQ(colliderMeshes(*level->Instantiate()), meshes);
}

// A long session must not hold the geometry of every toy it played: a toy's meshes go once no
// level made from it lives, when the next toy's are made, and come back when it is built again.
TEST_F(RecipeAssetTest, AToysGeometryGoesOnceNoLevelUsesItAndComesBackWhenBuiltAgain) {
  Write("Levels/Heart", R"({"type": "LevelRecipe", "fields": {"name": "Heart", "outline": "heart", "size": 3,
      "cut": {"kind": "vertical", "at": [0]}, "tray": [[-1.5, -2.6], [1.5, -2.6]], "crystals": 3}})");
  Write("Levels/Circle", R"({"type": "LevelRecipe", "fields": {"name": "Circle", "outline": "circle",
      "tray": [[0, -2.6]], "crystals": 1}})");
  auto load = [&](const char* path) {
    return dynamic_cast<LevelRecipeTemplate*>(engine.Assets().Load<engine::ObjectTemplate>(path));
  };
  LevelRecipeTemplate* heart = load("Levels/Heart");
  LevelRecipeTemplate* circle = load("Levels/Circle");
  ASSERT_TRUE(heart && circle);
  // Both references are used to the end, so letting geometry go must empty the blueprint in place
  // and not replace it.
  const ToyBlueprint& heartToy = *heart->Blueprint();
  const ToyBlueprint& circleToy = *circle->Blueprint();

  engine::GameObject* playing = heart->Instantiate();
  circle->PrepareGeometry();  // made ahead while the heart is played: the heart keeps its own
  EXPECT_TRUE(heartToy.HasGeometry());
  EXPECT_TRUE(circleToy.HasGeometry());

  // The level is destroyed and a frame is run, so nothing made from the heart is in play any more.
  // Its meshes remain all the same, because unused geometry is let go when another toy's is made,
  // not when a level ends.
  engine::GameObject::Destroy(playing);
  engine.Step();
  engine::GameObject* next = circle->Instantiate();  // made already: nothing is let go yet
  EXPECT_TRUE(heartToy.HasGeometry());
  heart->PrepareGeometry();  // kept, so nothing is made and nothing let go
  EXPECT_TRUE(circleToy.HasGeometry());

  engine::GameObject::Destroy(next);
  engine.Step();
  // The circle is in play again before the third toy is made. That separates the two older toys:
  // the heart is unused and may go, the circle is used and must stay.
  engine::GameObject* again = circle->Instantiate();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(circleToy.HasGeometry());
  // Geometry belongs to a recipe, so a third recipe file is needed to have something new made.
  Write("Levels/Square", R"({"type": "LevelRecipe", "fields": {"name": "Square", "outline": "circle", "size": 2,
      "tray": [[0, -2.6]], "crystals": 1}})");
  load("Levels/Square")->PrepareGeometry();  // a third toy: the unused heart goes, the circle in play stays
  EXPECT_FALSE(heartToy.HasGeometry());
  EXPECT_TRUE(heartToy.partMeshes.empty());
  EXPECT_TRUE(circleToy.HasGeometry());
  EXPECT_EQ(heartToy.layout.parts.size(), 2u);  // the layout and materials stay
  EXPECT_EQ(heartToy.partMaterials.size(), 2u);

  // Building the heart again has to make its meshes anew from the layout that was kept, giving the
  // same two parts and two colliders.
  engine::GameObject* back = heart->Instantiate();
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(heartToy.HasGeometry());
  EXPECT_EQ(back->GetComponent<LevelController>()->ContainerPopIts().size(), 2u);
  EXPECT_EQ(back->GetComponentsInChildren<engine::MeshCollider>(true).size(), 2u);
}

// Counts log lines that contain the fragment. A line with two occurrences counts once, which suits
// the checks that a fault is reported in a single line.
size_t Mentions(const engine::LogCapture& log, std::string_view fragment) {
  return static_cast<size_t>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](const engine::LogLine& line) {
    return line.text.find(fragment) != std::string::npos;
  }));
}

// A pool reads a recipe when it draws it: a missing file is left out at load, a broken recipe when
// it is first drawn (reported once), and the pool never hands one out.
TEST_F(RecipeAssetTest, APoolLeavesABrokenRecipeOutOfItsDraws) {
  WriteGoodAndBroken(R"("outline": "spiral", "tray": [[0, -2.6]])");
  Write("Levels/Pool", R"({"type": "LevelVariantsData", "fields": {"m_levels": ["Levels/Broken", "Levels/Good", "Levels/Gone"]}})");
  // A fixed seed makes the order of draws the same on each run. The checks after the loop need the
  // broken recipe to have been drawn at least once in 20 draws.
  engine.GetRandom().Seed(3);
  engine::LogCapture log;
  auto* pool = engine.Assets().Load<LevelVariantsData>("Levels/Pool");
  ASSERT_NE(pool, nullptr);
  // The missing level keeps its place in the list and is just marked as broken, so the other
  // indices do not shift.
  ASSERT_EQ(pool->m_levels.size(), 3u);
  EXPECT_TRUE(pool->m_levels[2].IsBroken());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "asset not found: Levels/Gone"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "leaves out the level 'Levels/Gone'"));
  EXPECT_FALSE(log.Contains("Broken"));
  EXPECT_FALSE(engine.Assets().IsLoaded("Levels/Good"));  // nothing is read until a level is drawn

  // Two of the three entries are unusable, so every draw has to end at Good, also when the broken
  // one is picked first.
  for (int draw = 0; draw < 20; ++draw) {
    const engine::ObjectTemplate* level = pool->Draw();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "Good");
  }
  EXPECT_TRUE(pool->m_levels[0].IsBroken());
  // One usable level is enough for the pool to keep handing out levels.
  EXPECT_FALSE(pool->IsExhausted());
  EXPECT_EQ(Mentions(log, "level recipe 'Broken': outline: unknown shape 'spiral'"), 1u);
  EXPECT_EQ(Mentions(log, "leaves out the level 'Levels/Broken'"), 1u);
  // The two lines are the asset that was not found and the pool leaving it out, both written
  // during the load.
  EXPECT_EQ(Mentions(log, "Levels/Gone"), 2u);  // at load, and not again
}

TEST_F(RecipeAssetTest, APoolOfBrokenRecipesIsPassedOverAndNamingNoneFailsTheLoad) {
  WriteGoodAndBroken(R"("outline": "circle", "tray": [])");
  Write("Levels/BadPool", R"({"type": "LevelVariantsData", "fields": {"m_levels": ["Levels/Broken"]}})");
  Write("Levels/GoodPool", R"({"type": "LevelVariantsData", "fields": {"m_levels": ["Levels/Good"]}})");
  // The bad pool itself loads, because its recipe file exists and is not read yet. The catalogue
  // therefore starts with two pools and learns about the bad one while drawing.
  Write("Levels/Catalogue", R"({"type": "LevelData", "fields": {"m_levelVariants": ["Levels/BadPool", "Levels/GoodPool"],
      "m_levels": []}})");
  Write("Levels/GonePool", R"({"type": "LevelVariantsData", "fields": {"m_levels": ["Levels/Gone"]}})");
  engine::LogCapture log;
  auto* catalogue = engine.Assets().Load<LevelData>("Levels/Catalogue");
  ASSERT_NE(catalogue, nullptr);
  for (int draw = 0; draw < 12; ++draw) {  // the bad pool is fresh, so it is drawn before long
    const engine::ObjectTemplate* level = catalogue->GetRandomLevelVariant();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "Good");
  }
  // Its single level turned out broken, so the pool has nothing left to give and is passed over
  // from then on.
  EXPECT_TRUE(catalogue->m_levelVariants[0]->IsExhausted());
  EXPECT_EQ(Mentions(log, "level recipe 'Broken': tray: 0 places for 1 parts"), 1u);
  // Removes the good pool, which is last in the list, leaving the exhausted one.
  catalogue->m_levelVariants.pop_back();  // nothing good left: no level, and the caller falls back
  EXPECT_EQ(catalogue->GetRandomLevelVariant(), nullptr);

  // The difference from the bad pool is when the fault shows: a missing file is noticed at load,
  // so this pool has no level from the start and fails to load itself.
  EXPECT_EQ(engine.Assets().Load<LevelVariantsData>("Levels/GonePool"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'm_levels': must name at least one level template"));
}

// The entry's recipe is read when the level is asked for; a broken one is reported then, once, and
// a random variant plays in its place.
TEST_F(RecipeAssetTest, AHandPlacedLevelWithABrokenRecipeIsPlayedAsARandomVariant) {
  WriteGoodAndBroken(R"("outline": "circle", "tray": [])");
  Write("Levels/Pool", R"({"type": "LevelVariantsData", "fields": {"m_levels": ["Levels/Good"]}})");
  // The first level names a recipe that exists but is broken, the second a file that is missing.
  // The one is found out when the level is asked for, the other during the load of the catalogue.
  Write("Levels/Catalogue", R"({"type": "LevelData", "fields": {"m_levelVariants": ["Levels/Pool"],
      "m_levels": [{"name": "First", "m_levelVariant": "Levels/Pool", "m_selectLevel": "Levels/Broken"},
                   {"name": "Second", "m_levelVariant": "Levels/Pool", "m_selectLevel": "Levels/Gone"}]}})");
  engine::LogCapture log;
  auto* catalogue = engine.Assets().Load<LevelData>("Levels/Catalogue");
  ASSERT_NE(catalogue, nullptr);
  EXPECT_FALSE(log.Contains("First"));  // not read yet
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level 'Second' has no template: 'Levels/Gone' did not load"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "asset not found: Levels/Gone"));  // a missing file shows at load
  // Number 1 is asked for twice, so the counts of one below show that the second request falls
  // back without reporting again.
  for (int number : {1, 1, 2}) {
    SCOPED_TRACE(number);
    const engine::ObjectTemplate* level = catalogue->GetLevelToIndex(number);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "Good");
  }
  EXPECT_EQ(Mentions(log, "level recipe 'Broken': tray: 0 places for 1 parts"), 1u);
  EXPECT_EQ(Mentions(log, "level 'First' has no template: 'Levels/Broken' did not load"), 1u);
  EXPECT_EQ(Mentions(log, "level 'Second' has no template"), 1u);
}

TEST_F(RecipeAssetTest, AFieldOfTheWrongShapeIsNamed) {
  int count = 0;
  // Pairs of faulty fields and the name the error must use. Nested values are named by their full
  // path with indices from 0: a first collider without a size in the first zone is
  // 'zones[0].colliders[0].size'.
  for (auto [fields, field] : {std::pair{R"("tray": 3)", "field 'tray'"}, {R"("colors": [["red", 0, 0]])", "field 'colors'"},
                               {R"("zones": [{"colliders": [{"center": [0, 0]}]}])", "field 'zones[0].colliders[0].size'"},
                               {R"("cut": {"at": "middle"})", "field 'cut.at'"}}) {
    // Each case gets a file of its own, Levels/Odd1 to Levels/Odd4, so no load can be answered by
    // an earlier case. The log capture inside the loop separates their messages in the same way.
    const std::string path = "Levels/Odd" + std::to_string(++count);
    Write(path, std::string(R"({"type": "LevelRecipe", "fields": {"name": "Odd", "outline": "circle", )") + fields + "}}");
    engine::LogCapture log;
    EXPECT_EQ(engine.Assets().Load<engine::ObjectTemplate>(path), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, field)) << fields;
  }
}


// The shipped content, loaded as the game loads it.
class ShippedLevelsTest : public ::testing::Test {
 protected:
  ShippedLevelsTest() {
    RegisterContentTypes();
    RegisterLevelRecipeTypes();
    // The registry is reached without an engine and shared by the whole program, so another test
    // may have registered the type already. It is added as a plain data asset just when it is not
    // there.
    if (!engine::TypeRegistry::FindAsset("SoundData")) engine::TypeRegistry::RegisterAsset<engine::DataAsset>("SoundData");
  }
  // Returns a reference, so there is no null to hand back. A level that is no recipe, or has no
  // blueprint, throws instead, and GoogleTest reports that as a failure of the running test.
  static const ToyBlueprint& BlueprintOf(const engine::ObjectTemplate* level) {
    auto* recipe = dynamic_cast<const LevelRecipeTemplate*>(level);
    if (!recipe || !recipe->Blueprint()) throw std::runtime_error("not a level recipe");
    return *recipe->Blueprint();
  }
  engine::Engine engine;
};

// Limits for one catalogue, with both ends allowed. Toys are counted by distinct outline shapes,
// so the same heart with other cuts or colours counts once.
struct CatalogueRule {
  const char* path;
  int fewestParts, mostParts, fewestBubbles, mostBubbles;
  size_t fewestToys;
  long fewestPoolsOfThree;  // pools that hold three levels or more
};

TEST_F(ShippedLevelsTest, EveryRecipeLoadsAndBothCataloguesHoldFiftyLevelsOfManyToys) {
  engine::LogCapture log;
  const auto recipes = engine.Assets().LoadAll<LevelRecipeTemplate>("Levels/Recipes");
  // Loading leaves part of the check for later, and asking for the blueprint runs it. The error
  // count below would miss faults such as too many crystals if it came before this loop.
  for (const LevelRecipeTemplate* recipe : recipes) EXPECT_NE(recipe->Blueprint(), nullptr) << recipe->AssetPath();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Lines().empty() ? "" : log.Lines()[0].text);
  EXPECT_GT(recipes.size(), 100u);
  // Read in the order of the fields: the easy catalogue needs 2 to 5 parts, 10 to 1000 bubbles, at
  // least 20 outlines and at least 12 pools of three or more levels.
  for (const CatalogueRule& rule : {CatalogueRule{"Data Manager/Levels/LevelDataEasy", 2, 5, 10, 1000, 20, 12},
                                    CatalogueRule{"Data Manager/Levels/LevelDataBase", 3, 6, 10, 80, 15, 10}}) {
    auto* catalogue = engine.Assets().Load<LevelData>(rule.path);
    ASSERT_NE(catalogue, nullptr) << rule.path;
    EXPECT_GE(catalogue->m_levels.size(), 50u);
    std::set<std::string> outlines;
    for (const LevelInfos& info : catalogue->m_levels) {
      const ToyBlueprint& level = BlueprintOf(info.Level());
      outlines.insert(level.recipe.outlineShape);
      const int parts = static_cast<int>(level.layout.parts.size()), bubbles = level.layout.BubbleCount();
      EXPECT_TRUE(parts >= rule.fewestParts && parts <= rule.mostParts) << info.name << ": " << parts;
      EXPECT_TRUE(bubbles >= rule.fewestBubbles && bubbles <= rule.mostBubbles) << info.name << ": " << bubbles;
      // Crystals sit in bubbles, so a level needs at least as many bubbles as crystals.
      EXPECT_GE(bubbles, level.recipe.crystals);
      EXPECT_NE(info.m_levelVariant, nullptr) << info.name;
    }
    EXPECT_GE(outlines.size(), rule.fewestToys) << rule.path;
    const auto pools = catalogue->m_levelVariants;
    EXPECT_GE(std::count_if(pools.begin(), pools.end(), [](const LevelVariantsData* p) { return p->m_levels.size() >= 3; }),
              rule.fewestPoolsOfThree)
        << rule.path;
  }
}

// Parts by level number, the left-to-right order of their zones and of their tray places.
TEST_F(ShippedLevelsTest, TheCataloguesGrowInPartsChangeColoursAndScatterTheTray) {
  const auto partsOf = [](const ToyBlueprint& level) { return static_cast<int>(level.layout.parts.size()); };
  for (const char* path : {"Data Manager/Levels/LevelDataEasy", "Data Manager/Levels/LevelDataBase"}) {
    SCOPED_TRACE(path);
    const bool easy = std::string(path).find("Easy") != std::string::npos;
    auto* catalogue = engine.Assets().Load<LevelData>(path);
    ASSERT_NE(catalogue, nullptr);
    std::vector<int> parts;
    std::vector<engine::Color> firstColours;
    for (const LevelInfos& info : catalogue->m_levels) {
      const ToyBlueprint& level = BlueprintOf(info.Level());
      parts.push_back(partsOf(level));
      ASSERT_FALSE(level.recipe.colors.empty()) << info.name;
      firstColours.push_back(level.recipe.colors[0]);
      // the part of the leftmost zone never waits leftmost in the tray
      std::vector<size_t> byZone(level.layout.parts.size()), byTray(level.layout.parts.size());
      // Both lists start as part numbers 0, 1, 2 and so on, and are then sorted by different
      // positions, so that they can be compared as orders of the same parts.
      for (size_t i = 0; i < byZone.size(); ++i) byZone[i] = byTray[i] = i;
      const auto& layout = level.layout;
      // Left to right by the centre of the part. For equal x the higher part comes first, which
      // gives parts stacked by a horizontal cut a definite order.
      std::sort(byZone.begin(), byZone.end(), [&](size_t a, size_t b) {
        return layout.parts[a].center.x != layout.parts[b].center.x ? layout.parts[a].center.x < layout.parts[b].center.x
                                                                    : layout.parts[a].center.y > layout.parts[b].center.y;
      });
      std::sort(byTray.begin(), byTray.end(), [&](size_t a, size_t b) { return layout.parts[a].tray.x < layout.parts[b].tray.x; });
      // Compares the complete orders. With zones 0, 1, 2 a tray of 2, 0, 1 passes and a tray of 0,
      // 1, 2 fails. A level of one part could never pass, so these catalogues need two parts or
      // more throughout.
      EXPECT_NE(byZone, byTray) << info.name;
    }
    ASSERT_GE(parts.size(), 50u);
    // The easy catalogue starts with 2 parts and the base one with 3. For the easy one this means
    // 2 parts in levels 1 to 3, 3 in levels 4 and 5, at least 4 in level 21, at least 5 in level
    // 41, and never more than 5.
    const int first = easy ? 2 : 3;
    for (int level : {1, 2, 3}) EXPECT_EQ(parts[static_cast<size_t>(level - 1)], first) << "level " << level;
    for (int level : {4, 5}) EXPECT_EQ(parts[static_cast<size_t>(level - 1)], first + 1) << "level " << level;
    EXPECT_GE(parts[20], first + 2);  // level 21
    EXPECT_GE(parts[40], first + 3);  // level 41
    EXPECT_EQ(*std::max_element(parts.begin(), parts.end()), easy ? 5 : 6);
    // Starts at 1 because each level is compared with the one before it. Index i is level i + 1,
    // the number shown on failure.
    for (size_t i = 1; i < firstColours.size(); ++i) EXPECT_NE(firstColours[i], firstColours[i - 1]) << "level " << i + 1;
  }
}

TEST_F(ShippedLevelsTest, BonusLevelsAreSinglePieceSimplesThatTurn) {
  const auto bonuses = engine.Assets().LoadAll<LevelBonusItemInfo>("Levels/Bonus");
  EXPECT_GE(bonuses.size(), 12u);
  for (const LevelBonusItemInfo* bonus : bonuses) {
    // The toy of a bonus is reached through its reward entry, in the same way as a level of a
    // catalogue. It must be a bonus recipe in one part, with bubbles enough for its crystals.
    const ToyBlueprint& level = BlueprintOf(bonus->m_reward.Level());
    EXPECT_TRUE(level.recipe.bonus) << bonus->levelName;
    EXPECT_EQ(level.layout.parts.size(), 1u) << bonus->levelName;
    EXPECT_GE(level.layout.BubbleCount(), level.recipe.crystals);
  }
}

}  // namespace
}  // namespace toy::test
