/*
 * Compares Physics::Raycast with a plain loop over the colliders in a randomly built scene, before
 * and after the scene is altered. SetUp creates four groups, 60 boxes and three mesh plates;
 * ExpectSameAsEveryCollider then fires random rays and demands the same collider and distance from
 * both routes. The parameterised test casts first, so that a tree exists, then applies a
 * TreeChange twice with a comparison after each. A change that left the tree out of date would
 * show as a difference between the routes.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

// The ray casts go through a box tree kept between casts; whatever changed in between, a cast must
// find what testing every collider in turn finds.
class ColliderTreeTest : public PhysicsFixture {
 public:
  using PhysicsFixture::AddBox;
  using PhysicsFixture::engine;
  // One generator with a fixed seed feeds the layout, the changes and the rays, so a failing run
  // can be repeated. An extra draw anywhere shifts all later values.
  std::mt19937 random{7};
  // These pointers do not own the boxes; a change that destroys one must also take it out of the
  // list.
  std::vector<BoxCollider*> boxes;
  std::vector<GameObject*> groups;

  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
  glm::vec3 Somewhere(float spread) { return {Uniform(-spread, spread), Uniform(-spread, spread), Uniform(-spread, spread)}; }

  void SetUp() override {
    for (int g = 0; g < 4; ++g) {
      groups.push_back(GameObject::Create("group" + std::to_string(g)));
      groups.back()->GetTransform().SetLocalPosition(Somewhere(5));
    }
    for (int i = 0; i < 60; ++i) {
      // Every third box is a root and the others hang below group i % 4, so box 5 belongs to group
      // 1. That gives changes to a parent something to move.
      Transform* parent = i % 3 == 0 ? nullptr : &groups[static_cast<size_t>(i) % groups.size()]->GetTransform();
      boxes.push_back(AddBox("box" + std::to_string(i), Somewhere(6), glm::vec3(Uniform(0.2f, 2), Uniform(0.2f, 2), Uniform(0.2f, 2)), parent));
    }
    // A 4 by 4 square made of two triangles, shared by the three mesh colliders.
    auto plate = std::make_shared<MeshData>();
    plate->vertices = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
    plate->indices = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 3; ++i) AddMesh("plate" + std::to_string(i), Somewhere(6), plate);
  }

  // Every collider tested in turn, as a cast would without a tree.
  static bool EveryCollider(const Ray& ray, RaycastHit& nearest) {
    bool found = false;
    float reach = Physics::kInfinity;
    RaycastHit candidate;
    for (Collider* collider : GameObject::FindObjectsOfType<Collider>()) {
      // Destroy leaves an object in place until the frame ends, while Physics::Raycast already
      // passes it over, so the reference must do the same.
      if (collider->GetGameObject().IsPendingDestroy()) continue;
      if (collider->Raycast(ray, reach, candidate)) {
        found = true;
        // Shrinking the reach to each hit means a later collider that lies farther away no longer
        // registers.
        reach = candidate.distance;
        nearest = candidate;
      }
    }
    return found;
  }

  void ExpectSameAsEveryCollider() {
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
      const glm::vec3 origin = Somewhere(12);
      // Origins spread over ±12 but targets only over ±4, which sends the rays through the crowded
      // middle.
      const glm::vec3 toward = Somewhere(4) - origin;
      const Ray ray(origin, glm::normalize(toward));
      RaycastHit expected, actual;
      const bool wanted = EveryCollider(ray, expected);
      // A failed ASSERT leaves only this helper; the calling test goes on to its next step.
      ASSERT_EQ(Physics::Raycast(ray, actual), wanted) << "ray " << i;
      if (!wanted) continue;
      ++hits;
      EXPECT_EQ(actual.GetCollider(), expected.GetCollider()) << "ray " << i;
      EXPECT_FLOAT_EQ(actual.distance, expected.distance) << "ray " << i;
    }
    EXPECT_GT(hits, 30);  // the rays do meet the scene
  }
};

// A named alteration of the scene. The name becomes part of the test's name, so it must be unique
// and contain only letters and digits. The lambdas are not members of the fixture, which is why
// ColliderTreeTest makes public what they use.
struct TreeChange {
  std::string name;
  std::function<void(ColliderTreeTest&)> apply;
};
std::ostream& operator<<(std::ostream& os, const TreeChange& c) { return os << c.name; }

class ColliderTreeChangeTest : public ColliderTreeTest, public ::testing::WithParamInterface<TreeChange> {};

TEST_P(ColliderTreeChangeTest, CastsAfterTheChangeFindWhatEveryColliderFinds) {
  ExpectSameAsEveryCollider();  // the tree is built and every box kept
  GetParam().apply(*this);
  ExpectSameAsEveryCollider();
  GetParam().apply(*this);  // a second change after the tree caught up with the first
  ExpectSameAsEveryCollider();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ColliderTreeChangeTest,
    ::testing::Values(
        TreeChange{"GroupsMove",
                   [](ColliderTreeTest& t) {
                     // Only the parents are touched: each child keeps its local position while its
                     // place in the world changes.
                     for (GameObject* g : t.groups) g->GetTransform().SetLocalPosition(t.Somewhere(5));
                   }},
        TreeChange{"GroupsTurnAndScale",
                   [](ColliderTreeTest& t) {
                     for (GameObject* g : t.groups) {
                       g->GetTransform().SetLocalEulerAngles(t.Somewhere(180));
                       g->GetTransform().SetLocalScale(glm::vec3(t.Uniform(0.3f, 2)));
                     }
                   }},
        TreeChange{"BoxesMoveThemselves",
                   [](ColliderTreeTest& t) {
                     for (size_t i = 0; i < t.boxes.size(); i += 2) t.boxes[i]->GetTransform().SetPosition(t.Somewhere(6));
                   }},
        TreeChange{"BoxesChangeShape",
                   [](ColliderTreeTest& t) {
                     for (size_t i = 0; i < t.boxes.size(); i += 3) {
                       t.boxes[i]->SetSize(glm::vec3(t.Uniform(0.5f, 4)));
                       // Index i + 1 stays in range because the last i is 57 of 60 boxes.
                       t.boxes[i + 1]->SetCenter(t.Somewhere(2));
                     }
                   }},
        TreeChange{"BoxesSwitchedOffAndOn",
                   [](ColliderTreeTest& t) {
                     // These are toggles, so the second application switches the same 15 boxes and
                     // group 1 back on.
                     for (size_t i = 0; i < t.boxes.size(); ++i)
                       if (i % 4 == 0) t.boxes[i]->SetEnabled(!t.boxes[i]->Enabled());
                     t.groups[1]->SetActive(!t.groups[1]->ActiveSelf());
                   }},
        TreeChange{"BoxesReparented",
                   [](ColliderTreeTest& t) {
                     // The parent advances with i / 5, so box 25 goes to group 1. The last
                     // argument alternates between true and false, which covers both ways of
                     // reparenting.
                     for (size_t i = 0; i < t.boxes.size(); i += 5)
                       t.boxes[i]->GetTransform().SetParent(&t.groups[(i / 5) % t.groups.size()]->GetTransform(), i % 2 == 0);
                   }},
        TreeChange{"CollidersComeAndGo",
                   [](ColliderTreeTest& t) {
                     for (int i = 0; i < 5; ++i) {
                       GameObject::Destroy(&t.boxes.back()->GetGameObject());
                       // Dropped from the list before Step carries out the destruction.
                       t.boxes.pop_back();
                     }
                     t.engine.Step();
                     // Five go and eight come, so the second application removes five of the boxes
                     // added by the first.
                     for (int i = 0; i < 8; ++i)
                       t.boxes.push_back(t.AddBox("new", t.Somewhere(6), glm::vec3(1), &t.groups[0]->GetTransform()));
                   }}),
    [](const ::testing::TestParamInfo<TreeChange>& info) { return info.param.name; });

using ColliderTieTest = PhysicsFixture;

TEST_F(ColliderTieTest, OfTwoHitsAtTheSameDistanceTheLaterColliderWins) {
  // Both front faces stand at z = 19.5, a distance of 9.5 from the ray's origin. A tree may visit
  // colliders in any order, so it has to settle ties by this rule for its answers to stay
  // predictable.
  AddBox("first", {0, 0, 20});
  AddBox("second", {0, 0, 20});
  EXPECT_EQ(FirstHit(Ray({0, 0, 10}, {0, 0, 1})), "second");
}

}  // namespace
}  // namespace engine::test
