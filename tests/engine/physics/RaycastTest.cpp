/*
 * Casts rays through Physics::Raycast at box and mesh colliders and checks whether they hit, how
 * far away, at which point and with which normal. Each test places its colliders with AddBox or
 * AddMesh, and then either reads a RaycastHit or asks FirstHit for the name of the nearest object,
 * which is empty on a miss. The mesh tests compare the search tree with a plain loop over the
 * triangles and follow when a collider gets, shares or drops its tree. Expected values are worked
 * out by hand from positions, scales and turns, so changing a position in a scene means changing
 * its numbers too.
 */
#include <cmath>
#include <random>

#include "PhysicsFixture.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::test {
namespace {

// Unit length and along z, so an expected distance is simply the difference in z between the ray's
// start and the surface.
constexpr glm::vec3 kForward{0, 0, 1};

// The long edge runs along x + y = 1, which the tests use to aim just inside or just outside. Each
// call makes a new mesh object, so two calls give equal shapes that are still different meshes to
// anything that goes by identity.
std::shared_ptr<const MeshData> OneTriangle() {
  auto mesh = std::make_shared<MeshData>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->indices = {0, 1, 2};
  return mesh;
}

// A wavy sheet of size×size quads in the xy plane, its height along z.
std::shared_ptr<const MeshData> WavySheet(int size) {
  auto mesh = std::make_shared<MeshData>();
  for (int y = 0; y <= size; ++y)
    for (int x = 0; x <= size; ++x)
      mesh->vertices.emplace_back(x, y, std::sin(x * 0.7f) * std::cos(y * 0.4f));
  // A row has size + 1 vertices, one more than its quads, so that is the stride. With size 8,
  // at(2, 1) is 1 * 9 + 2 = 11.
  const auto at = [size](int x, int y) { return static_cast<std::uint32_t>(y * (size + 1) + x); };
  // Each quad is cut along the diagonal from (x + 1, y) to (x, y + 1), and both halves wind the
  // same way. Size 24 gives 24 * 24 * 2 = 1152 triangles.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      mesh->indices.insert(mesh->indices.end(),
                           {at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)});
  return mesh;
}

using RaycastTest = PhysicsFixture;

TEST_F(RaycastTest, ReportsTheNearestOfSeveralWhateverTheirOrder) {
  // The nearest box is added neither first nor last, so taking the first or the last collider
  // found would give the wrong name.
  AddBox("far", {0, 0, 15});
  AddBox("near", {0, 0, 5});
  AddBox("middle", {0, 0, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, kForward), hit));
  EXPECT_EQ(hit.GetTransform()->GetGameObject().Name(), "near");
  // The box is 1 wide and centred at z = 5, so its front face is at 5 - 0.5 = 4.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  ExpectNear(hit.point, {0, 0, 4.5f});
  ExpectNear(hit.normal, {0, 0, -1});
  // The second argument is the ray's reach: 4.4 ends 0.1 short of the face at 4.5.
  EXPECT_EQ(FirstHit(Ray({0, 0, 0}, kForward), 4.4f), "");
  EXPECT_EQ(FirstHit(Ray({0, 0, 20}, -kForward)), "far");
}

TEST_F(RaycastTest, HasNoLengthLimitByDefault) {
  // Floats near a million are 0.0625 apart, so the box's half size of 0.5 is not lost in rounding
  // at this distance.
  AddBox("distant", {0, 0, 1e6f});
  EXPECT_EQ(FirstHit(Ray({0, 0, 0}, kForward)), "distant");
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, kForward), 1e5f));
}

// One row of the table below. Angles are in degrees, center is in the collider's own space and so
// is scaled with it, and distance and normal are read only when hits is true.
struct BoxCase {
  const char* name;
  glm::vec3 euler, scale, center;
  Ray ray;
  bool hits;
  float distance;
  glm::vec3 normal;
};

TEST_F(RaycastTest, BoxesTurnAndScaleWithTheirObject) {
  // Half the diagonal of a unit square, which is also sin 45 and cos 45. A unit box turned by 45
  // degrees therefore reaches 0.707 from its axis: a ray at x = 0.2 meets it at z = -(0.707 - 0.2)
  // = -0.507, 9.493 from the start at -10, while one at x = 0.8 passes beside it.
  const float r = std::sqrt(0.5f);
  // Two rows need working out. With scale 2 a centre at z = 1 moves to 2 and the half size becomes
  // 1, so the near face is at z = 1, 11 from the start. The box turned by 30 degrees has its upper
  // face 0.5 from the centre, measured square to the face; straight down y that is 0.5 / cos 30 =
  // 0.577, so the ray from y = 3 travels 2.423. Its normal is (-sin 30, cos 30), unaffected by the
  // stretch along x.
  const BoxCase cases[] = {
      {"plain", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, Ray({0, 0, -10}, kForward), true, 9.5f, {0, 0, -1}},
      {"turned 45 about y", {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, Ray({0.2f, 0, -10}, kForward), true,
       10 - (r - 0.2f), {r, 0, -r}},
      {"beside the turned corner", {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, Ray({0.8f, 0, -10}, kForward), false, 0, {}},
      {"stretched along z", {0, 0, 0}, {2, 1, 4}, {0, 0, 0}, Ray({0, 0, -10}, kForward), true, 8, {0, 0, -1}},
      {"stretched, hit from the side", {0, 0, 0}, {2, 1, 4}, {0, 0, 0}, Ray({-10, 0, 1.5f}, {1, 0, 0}), true, 9,
       {-1, 0, 0}},
      {"centre moved and scaled", {0, 0, 0}, {2, 2, 2}, {0, 0, 1}, Ray({0, 0, -10}, kForward), true, 11, {0, 0, -1}},
      {"stretched then turned: normal stays on the face", {0, 0, 30}, {4, 1, 1}, {0, 0, 0},
       Ray({0, 3, 0}, {0, -1, 0}), true, 3 - 0.5f / std::cos(glm::radians(30.0f)), {-0.5f, std::sqrt(0.75f), 0}},
      {"ray starting inside", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, Ray({0, 0, 0}, kForward), false, 0, {}},
      {"flattened to nothing", {0, 0, 0}, {1, 0, 1}, {0, 0, 0}, Ray({0, 0, -10}, kForward), false, 0, {}},
      {"pointing away", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, Ray({0, 0, -10}, -kForward), false, 0, {}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider* box = AddBox(c.name, {0, 0, 0});
    box->SetCenter(c.center);
    box->GetTransform().SetLocalEulerAngles(c.euler);
    box->GetTransform().SetLocalScale(c.scale);
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
    if (c.hits) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
      ExpectNear(hit.point, c.ray.GetPoint(c.distance));
      ExpectNear(hit.normal, c.normal);
    }
    // The boxes of earlier rows stay in the scene, so each is switched off before the next row
    // casts its ray.
    box->SetEnabled(false);
  }
}

TEST_F(RaycastTest, FollowsTheParentChain) {
  GameObject* parent = GameObject::Create("parent");
  parent->GetTransform().SetLocalPosition({0, 0, 5});
  parent->GetTransform().SetLocalScale(glm::vec3(2));
  // The parent's scale doubles the child's offset and its size: the centre is at (2, 0, 5), x runs
  // from 1 to 3 and the front face is at z = 4. The ray at x = 0 therefore misses.
  AddBox("child", {1, 0, 0}, glm::vec3(1), &parent->GetTransform());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({2, 0, 0}, kForward), hit));
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  EXPECT_EQ(FirstHit(Ray({0, 0, 0}, kForward)), "");
  // The child's centre is now at x = -2 + 1 * 2 = 0, in the path of the ray that missed before.
  parent->GetTransform().SetLocalPosition({-2, 0, 5});  // moves are seen at once
  EXPECT_EQ(FirstHit(Ray({0, 0, 0}, kForward)), "child");
}

TEST_F(RaycastTest, MeshTrianglesAreHitFromEitherSideInsideOnly) {
  AddMesh("triangle", {0, 0, 5}, OneTriangle());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0.2f, 0.2f, 0}, kForward), hit));
  EXPECT_NEAR(hit.distance, 5, 1e-4f);
  // The normal turns towards the ray's start, whatever the winding: this triangle winds towards
  // +z, yet a ray coming from below gets -z.
  ExpectNear(hit.normal, {0, 0, -1});
  ASSERT_TRUE(Physics::Raycast(Ray({0.2f, 0.2f, 9}, -kForward), hit));
  ExpectNear(hit.normal, {0, 0, 1});
  // 0.6 + 0.6 = 1.2 is beyond the edge x + y = 1, though each coordinate alone lies within the
  // triangle's box.
  EXPECT_EQ(FirstHit(Ray({0.6f, 0.6f, 0}, kForward)), "") << "past the long edge";
  EXPECT_EQ(FirstHit(Ray({-0.1f, 0.5f, 0}, kForward)), "");
  EXPECT_EQ(FirstHit(Ray({-1, 0.2f, 5}, {1, 0, 0})), "") << "in the plane of the triangle";
}

TEST_F(RaycastTest, MeshTreeFindsTheSameNearestTriangleAsCheckingEveryOne) {
  const auto sheet = WavySheet(24);
  MeshCollider* collider = AddMesh("sheet", {0, 0, 0}, sheet);
  // Turned about all three axes, so the sheet's own axes no longer line up with the world's and
  // the answer depends on the transform as well.
  collider->GetTransform().SetLocalEulerAngles({20, -15, 5});
  const glm::mat4 toWorld = collider->GetTransform().LocalToWorldMatrix();
  // A fixed seed repeats the same rays from run to run, so the index printed on a failure leads
  // back to the same ray.
  std::mt19937 random(7);
  // The range is a little wider than the sheet's 0 to 24, so some rays pass its rim and misses are
  // compared too.
  std::uniform_real_distribution<float> across(-2, 26), tilt(-0.6f, 0.6f);
  int hits = 0;
  for (int i = 0; i < 300; ++i) {
    const Ray ray({across(random), across(random), -20}, {tilt(random), tilt(random), 1});
    float nearest = Physics::kInfinity;
    for (size_t t = 0; t < sheet->TriangleCount(); ++t) {
      glm::vec3 corner[3];
      for (int k = 0; k < 3; ++k) corner[k] = glm::vec3(toWorld * glm::vec4(sheet->vertices[sheet->indices[3 * t + k]], 1));
      // The reference works on world-space corners. It solves dot(n, origin + d * direction -
      // corner[0]) = 0 for d, so n need not have unit length.
      const glm::vec3 n = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
      const float along = glm::dot(n, ray.direction);
      // A ray nearly parallel to the triangle's plane would make the division below blow up.
      if (std::abs(along) < 1e-9f) continue;
      const float d = glm::dot(n, corner[0] - ray.origin) / along;
      const glm::vec3 p = ray.GetPoint(d);
      bool inside = d >= 0;
      // The point is inside when it lies on the inner side of all three edges. n comes from the
      // same corner order, so the test holds whichever side the ray comes from.
      for (int k = 0; k < 3 && inside; ++k)
        inside = glm::dot(glm::cross(corner[(k + 1) % 3] - corner[k], p - corner[k]), n) >= 0;
      if (inside) nearest = std::min(nearest, d);
    }
    RaycastHit hit;
    const bool found = Physics::Raycast(ray, hit);
    // nearest keeps its starting infinity when no triangle was crossed, which stands for a miss.
    ASSERT_EQ(found, nearest < Physics::kInfinity) << "ray " << i;
    if (found) {
      ++hits;
      EXPECT_NEAR(hit.distance, nearest, 1e-3f) << "ray " << i;
    }
  }
  EXPECT_GT(hits, 100);  // the table must exercise the tree, not only its misses
}

// A level's pieces share their collider meshes, so the tree is built once per mesh, not per piece.
TEST_F(RaycastTest, CollidersOfOneMeshShareItsTreeAndEachMeshIsHitWhereItIs) {
  const auto sheet = WavySheet(8);
  MeshCollider* left = AddMesh("left", {0, 0, 5}, sheet);
  MeshCollider* right = AddMesh("right", {20, 0, 5}, sheet);
  // Asking by the mesh and by the collider's own pointer must give the same tree, not two equal
  // ones.
  EXPECT_EQ(TriangleBvh::Shared(sheet), TriangleBvh::Shared(left->SharedMesh()));
  EXPECT_EQ(FirstHit(Ray({4, 4, -10}, kForward)), "left");
  EXPECT_EQ(FirstHit(Ray({24, 4, -10}, kForward)), "right");
  EXPECT_NE(TriangleBvh::Shared(sheet), TriangleBvh::Shared(OneTriangle()));
  // A collider without a mesh stays in the scene and is simply never hit.
  right->SetSharedMesh(nullptr);
  EXPECT_EQ(FirstHit(Ray({24, 4, -10}, kForward)), "");

  // meshes made and dropped in turn, as levels come and go, may take each other's memory: each is
  // still hit where it is
  for (int i = 1; i <= 50; ++i) {
    // A copy in a new allocation for each pass. The collider gives up the previous mesh when it
    // takes this one, so that memory may be used again.
    auto moved = std::make_shared<MeshData>(*OneTriangle());
    for (glm::vec3& vertex : moved->vertices) vertex.x += static_cast<float>(i);
    left->SetSharedMesh(moved);
    ASSERT_EQ(FirstHit(Ray({i + 0.2f, 0.2f, -10}, kForward)), "left") << i;
    // i - 0.8 is (i - 1) + 0.2, the spot where the previous pass's triangle was hit. A tree left
    // over from that mesh would answer here: at i = 3 the ray is at x = 2.2, while the triangle
    // now starts at x = 3.
    ASSERT_EQ(FirstHit(Ray({i - 0.8f, 0.2f, -10}, kForward)), "") << i;
  }
}

// Only the pieces rays reach often pay for a tree: the first rays test each triangle and find what
// the tree finds. The box the broad phase reads is the tree's own.
TEST_F(RaycastTest, AMeshGetsItsTreeOnceRaysHaveReachedItOften) {
  MeshCollider* left = AddMesh("left", {0, 0, 5}, WavySheet(8));
  MeshCollider* right = AddMesh("right", {20, 0, 5}, WavySheet(6));
  EXPECT_EQ(left->Tree(), nullptr);
  EXPECT_FALSE(left->LocalBounds().IsEmpty());
  const Ray slanted({4, 4, -10}, glm::normalize(glm::vec3(0.05f, 0.02f, 1)));
  RaycastHit first;
  ASSERT_TRUE(Physics::Raycast(slanted, first));
  // Starts at 1 because the cast above was already the first. Exactly kRaysBeforeTree rays have
  // now reached the mesh, and the next one gets the tree.
  for (int i = 1; i < MeshCollider::kRaysBeforeTree; ++i) ASSERT_EQ(FirstHit(slanted), "left");
  EXPECT_EQ(left->Tree(), nullptr) << "the first rays test each triangle";
  RaycastHit withTree;
  ASSERT_TRUE(Physics::Raycast(slanted, withTree));
  ASSERT_NE(left->Tree(), nullptr);
  // Compared exactly, and the normal with zero tolerance: a hit must not shift when a collider
  // changes over to its tree.
  EXPECT_EQ(withTree.distance, first.distance);
  ExpectNear(withTree.normal, first.normal, 0);
  EXPECT_EQ(FirstHit(Ray({24, 4, -10}, kForward)), "right");
  EXPECT_EQ(right->Tree(), nullptr) << "one ray came near it";
  ExpectNear(left->LocalBounds().min, left->Tree()->RootBounds().min, 0);
  ExpectNear(left->LocalBounds().max, left->Tree()->RootBounds().max, 0);
  left->SetSharedMesh(OneTriangle());  // a new shape: its rays are counted again
  EXPECT_EQ(left->Tree(), nullptr);
  EXPECT_EQ(FirstHit(Ray({0.2f, 0.2f, -10}, kForward)), "left");
  EXPECT_EQ(left->Tree(), nullptr);
}

TEST_F(RaycastTest, SkipsCollidersThatAreSwitchedOff) {
  // A way to switch the front box off, paired with its undo. The lambdas capture nothing, so they
  // convert to plain function pointers.
  struct Way {
    const char* name;
    void (*off)(BoxCollider&);
    void (*on)(BoxCollider&);
  };
  const Way ways[] = {
      {"collider disabled", [](BoxCollider& b) { b.SetEnabled(false); }, [](BoxCollider& b) { b.SetEnabled(true); }},
      {"object inactive", [](BoxCollider& b) { b.GetGameObject().SetActive(false); },
       [](BoxCollider& b) { b.GetGameObject().SetActive(true); }},
      {"parent inactive", [](BoxCollider& b) { b.GetTransform().Parent()->GetGameObject().SetActive(false); },
       [](BoxCollider& b) { b.GetTransform().Parent()->GetGameObject().SetActive(true); }},
      {"on the ignore-raycast layer", [](BoxCollider& b) { b.GetGameObject().SetLayer(Physics::kIgnoreRaycastLayer); },
       [](BoxCollider& b) { b.GetGameObject().SetLayer(0); }},
  };
  GameObject* parent = GameObject::Create("parent");
  AddBox("behind", {0, 0, 10});
  // Only this box hangs under the parent, so switching the parent off leaves the one behind in
  // place.
  BoxCollider* front = AddBox("front", {0, 0, 5}, glm::vec3(1), &parent->GetTransform());
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.off(*front);
    EXPECT_EQ(FirstHit(Ray({0, 0, 0}, kForward)), "behind");
    // Each way has to be undone completely, since the next row starts from a front box that can be
    // hit.
    way.on(*front);
    EXPECT_EQ(FirstHit(Ray({0, 0, 0}, kForward)), "front");
  }
}

TEST_F(RaycastTest, LayerMaskChoosesWhatTheRaySees) {
  BoxCollider* box = AddBox("ignored", {0, 0, 5});
  box->GetGameObject().SetLayer(Physics::kIgnoreRaycastLayer);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, kForward)));
  // The mask comes after the reach, so the reach has to be spelled out to pass it.
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, kForward), Physics::kInfinity, Physics::kAllLayers));
  box->GetGameObject().SetLayer(40);  // outside every mask
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, kForward), Physics::kInfinity, Physics::kAllLayers));
}

TEST_F(RaycastTest, ObjectsBeingDestroyedAreMissedAndGoneObjectsLeaveNoTrace) {
  BoxCollider* front = AddBox("front", {0, 0, 5});
  AddBox("behind", {0, 0, 10});
  RaycastHit kept;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, kForward), kept));
  // Destroy only marks the object; it exists until engine.Step(), but rays must already pass it
  // by.
  GameObject::Destroy(&front->GetGameObject());
  EXPECT_EQ(FirstHit(Ray({0, 0, 0}, kForward)), "behind") << "destruction waits for the frame's end";
  engine.Step();
  // The hit outlives its object, so its getters answer null instead of giving a dangling pointer.
  EXPECT_EQ(kept.GetCollider(), nullptr);
  EXPECT_EQ(kept.GetTransform(), nullptr);
  EXPECT_EQ(FirstHit(Ray({0, 0, 0}, kForward)), "behind");
}

TEST_F(RaycastTest, MalformedMeshIsRefusedWithItsFault) {
  auto broken = std::make_shared<MeshData>();
  broken->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  broken->indices = {0, 1, 7};
  // Created before the collider because the error is logged while AddMesh hands the mesh over.
  LogCapture log;
  MeshCollider* collider = AddMesh("broken", {0, 0, 5}, broken);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "MeshCollider on 'broken': indices[2] is 7, past the last of 3 vertices"));
  EXPECT_EQ(collider->SharedMesh(), nullptr);
  EXPECT_FALSE(Physics::Raycast(Ray({0.2f, 0.2f, 0}, kForward)));
}

TEST_F(RaycastTest, AuthoredShapesAreReadAndBrokenMeshesNamed) {
  ObjectReadContext context("levels/Level1.json", engine.Assets());
  BoxCollider* box = AddBox("box", {0, 0, 0});
  // The negative size is taken by its magnitude. A half width of 1 lets the ray at x = 0.9 hit,
  // where a unit box would reach only 0.5.
  box->ReadFields(nlohmann::json::parse(R"({"center": [0, 0, 4], "size": [2, 2, -2]})"), context);
  EXPECT_EQ(FirstHit(Ray({0.9f, 0, -5}, kForward)), "box");
  EXPECT_NEAR(box->Size().z, 2, 1e-6f);
  // Nearer to the ray's start than the box, whose front face is at z = 3, so the name tells
  // whether the mesh was read.
  MeshCollider* mesh = AddMesh("mesh", {0, 0, 1}, nullptr);
  mesh->ReadFields(nlohmann::json::parse(R"({"mesh": {"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0,1,2]}})"),
                   context);
  EXPECT_EQ(FirstHit(Ray({0.2f, 0.2f, -5}, kForward)), "mesh");
  // In turn: five numbers, which do not make whole points; a negative index; an index past the
  // only vertex; and no vertices at all. Each must be refused under the name of the field to
  // blame.
  const char* broken[][2] = {{R"({"mesh": {"vertices": [0,0,0, 1,0], "indices": []}})", "mesh.vertices"},
                             {R"({"mesh": {"vertices": [0,0,0], "indices": [0,0,-1]}})", "mesh.indices"},
                             {R"({"mesh": {"vertices": [0,0,0], "indices": [0,0,1]}})", "mesh.indices"},
                             {R"({"mesh": {"indices": [0,0,0]}})", "mesh.vertices"}};
  for (const auto& [json, field] : broken) ExpectRefused(*mesh, json, context, field);
  EXPECT_EQ(FirstHit(Ray({0.2f, 0.2f, -5}, kForward)), "mesh") << "a refused mesh keeps the one before";
}

TEST_F(RaycastTest, SceneFilesKnowTheTypesByName) {
  // Must come before the lookups, whose results are dereferenced without a check.
  RegisterPhysicsTypes();
  GameObject* object = GameObject::Create("authored");
  const auto make = [&](const char* type) { return (*TypeRegistry::FindComponent(type))(*object); };
  EXPECT_NE(dynamic_cast<BoxCollider*>(make("BoxCollider")), nullptr);
  EXPECT_NE(dynamic_cast<MeshCollider*>(make("MeshCollider")), nullptr);
  EXPECT_NE(dynamic_cast<Camera*>(make("Camera")), nullptr);
}

TEST_F(RaycastTest, DegenerateRaysHitNothing) {
  AddBox("box", {0, 0, 0}, glm::vec3(4));
  AddMesh("triangle", {0, 0, 5}, OneTriangle());
  const float nan = std::nanf("");
  // The NaN is written after construction, so it reaches the raycast whatever the constructor does
  // with a direction. The ray starts between the box, which ends at z = 2, and the triangle at z =
  // 5, so this one tries the mesh and the other two the box.
  Ray nanDirection({0.2f, 0.2f, 3}, kForward);
  nanDirection.direction.y = nan;
  const Ray rays[] = {Ray({0, 0, -5}, {0, 0, 0}), Ray({nan, 0, -5}, kForward), nanDirection};
  for (const Ray& ray : rays) EXPECT_FALSE(Physics::Raycast(ray));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, kForward), -1.0f)) << "negative reach";
}

}  // namespace
}  // namespace engine::test
