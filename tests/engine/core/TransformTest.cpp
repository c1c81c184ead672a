/*
 * Checks the angle conventions of the maths helpers, then how a Transform combines its local
 * values with those of its parents. The first fixture covers placing, reparenting and sibling
 * order on one parent and child. The second builds a chain of three objects plus a separate one,
 * reads all world values so that they are stored, applies one change from a table of cases, and
 * compares each later read with values computed from the local ones. The last test does the same
 * kind of check while frames are running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace engine::test {
namespace {

// Compares axis by axis, so a failure shows which of x, y and z is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(EulerTest, RoundTripsThroughQuaternions) {
  // Each x lies less than 90 degrees from zero (350 counts as -10). Past that limit a second set
  // of three angles describes the same turn, and the angles read back could differ from those put
  // in although the rotation is right.
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 170, 350},
                             {0, 180, 0}, {350, 10, 5}};
  for (const glm::vec3& euler : cases) {
    SCOPED_TRACE(testing::Message() << euler.x << "," << euler.y << "," << euler.z);
    ExpectNear(MathUtil::QuatToEuler(MathUtil::EulerToQuat(euler)), euler);
  }
}

TEST(EulerTest, AppliesZThenXThenY) {
  // z 90 turns x into y; then y 90 leaves y alone: the composition must be y * x * z
  const glm::quat q = MathUtil::EulerToQuat({0, 90, 90});
  ExpectNear(q * glm::vec3(1, 0, 0), {0, 1, 0});
  // the other order would send x to -z first
  ExpectNear(MathUtil::EulerToQuat({90, 0, 0}) * glm::vec3(0, 1, 0), {0, 0, 1});
}

TEST(EulerTest, NegativeAnglesReadBackInZeroTo360) {
  ExpectNear(MathUtil::QuatToEuler(MathUtil::EulerToQuat({0, -180, 0})), {0, 180, 0});
  // -90 + 360 = 270. The difference from 350 to 10 is taken the short way across zero, +20 and not
  // -340.
  EXPECT_NEAR(MathUtil::NormalizeAngle(-90), 270, 1e-4);
  EXPECT_NEAR(MathUtil::DeltaAngle(350, 10), 20, 1e-4);
}

// Members are initialised in the order they are declared, so the engine exists before the objects
// are created, and parent exists before child asks for its transform.
class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->GetTransform());
};

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
  parent->GetTransform().SetLocalPosition({1, 2, 3});
  parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  // The parent scales, then turns, then moves this point: (1, 0, 0) becomes (2, 0, 0), then (0, 0,
  // -2), and with (1, 2, 3) added it ends at (1, 2, 1).
  child->GetTransform().SetLocalPosition({1, 0, 0});
  // y 90 turns +x into -z in this convention
  ExpectNear(child->GetTransform().Position(), {1, 2, 1});
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
  child->GetTransform().SetPosition({5, 5, 5});
  ExpectNear(child->GetTransform().Position(), {5, 5, 5});
  // The parent still has its turn and scale, so a world position that was set must have been
  // stored as the parent's inverse of that point.
  ExpectNear(parent->GetTransform().InverseTransformPoint({5, 5, 5}), child->GetTransform().LocalPosition());
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesOnlyWhenAsked) {
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  GameObject* other = GameObject::Create("other");
  other->GetTransform().SetLocalPosition({0, 5, 0});
  child->GetTransform().SetLocalPosition({1, 0, 0});

  // Keeping the world place: the child stands at 10 + 1 = 11 on x, and under a parent at y 5 this
  // needs the local position (11, -5, 0).
  child->GetTransform().SetParent(&other->GetTransform(), true);
  ExpectNear(child->GetTransform().Position(), {11, 0, 0});
  ExpectNear(child->GetTransform().LocalPosition(), {11, -5, 0});

  // Keeping the local values instead: (11, -5, 0) is now added to the parent's (10, 0, 0), so the
  // child jumps to (21, -5, 0).
  child->GetTransform().SetParent(&parent->GetTransform(), false);
  ExpectNear(child->GetTransform().LocalPosition(), {11, -5, 0});
  ExpectNear(child->GetTransform().Position(), {21, -5, 0});
  EXPECT_EQ(other->GetTransform().ChildCount(), 0);
}

TEST_F(TransformTest, ReparentingUnderOwnDescendantIsRefused) {
  // Accepting this would make the two each other's parent, and a walk up the chain would never
  // end. Both links must stay as they were.
  parent->GetTransform().SetParent(&child->GetTransform());
  EXPECT_EQ(child->GetTransform().Parent(), &parent->GetTransform());
  EXPECT_EQ(parent->GetTransform().Parent(), nullptr);
}

TEST_F(TransformTest, SiblingIndexReordersChildren) {
  GameObject* b = GameObject::Create("b", &parent->GetTransform());
  GameObject* c = GameObject::Create("c", &parent->GetTransform());
  // The order child, b, c becomes c, child, b, which pushes b to index 2. Moving c to the end
  // afterwards restores the first order.
  c->GetTransform().SetSiblingIndex(0);
  EXPECT_EQ(parent->GetTransform().GetChild(0), &c->GetTransform());
  EXPECT_EQ(b->GetTransform().GetSiblingIndex(), 2);
  c->GetTransform().SetAsLastSibling();
  EXPECT_EQ(c->GetTransform().GetSiblingIndex(), 2);
  EXPECT_EQ(parent->GetTransform().Find("b"), &b->GetTransform());
  EXPECT_EQ(parent->GetTransform().Find("nope"), nullptr);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesComponents) {
  struct Probe : Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  // The probe starts as an active object without a parent, so it is enabled by the time it moves.
  // Taking on an inactive parent must then switch it off exactly once, though its own active flag
  // was not touched.
  Probe* probe = GameObject::Create("probe")->AddComponent<Probe>();
  parent->SetActive(false);
  probe->GetTransform().SetParent(&parent->GetTransform());
  EXPECT_EQ(probe->disables, 1);
  EXPECT_FALSE(probe->IsActiveAndEnabled());
}


// World values are kept between reads; every kind of change must still show at the next read of
// every object below it. The expected values are worked out afresh from the local values.
struct CachedWorldCase {
  std::string name;
  // Receives the fixture's four objects; a case leaves the ones it does not use unnamed.
  std::function<void(GameObject& root, GameObject& middle, GameObject& leaf, GameObject& other)> change;
};
// Lets GoogleTest print a case by its name in messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const CachedWorldCase& c) { return os << c.name; }

// Walks up to the root and multiplies on the way back, parent on the left, so a point passes
// through the innermost local matrix first. It reads local matrices alone, which keeps the
// expected value independent of any stored world matrix.
glm::mat4 FreshWorld(const Transform& t) {
  const glm::mat4 local = t.LocalMatrix();
  return t.Parent() ? FreshWorld(*t.Parent()) * local : local;
}
// Normalised at each level so that rounding errors do not build up along the chain.
glm::quat FreshRotation(const Transform& t) {
  return t.Parent() ? glm::normalize(FreshRotation(*t.Parent()) * t.LocalRotation()) : t.LocalRotation();
}
// Multiplies the scales axis by axis and ignores rotation. The leaf is turned under an unevenly
// scaled middle, so its world matrix is skewed and a scale taken from the matrix columns would not
// match this product.
glm::vec3 FreshScale(const Transform& t) { return t.Parent() ? FreshScale(*t.Parent()) * t.LocalScale() : t.LocalScale(); }

void ExpectFresh(const Transform& t) {
  SCOPED_TRACE(t.GetGameObject().Name());
  const glm::mat4 world = FreshWorld(t);
  const glm::mat4 cached = t.LocalToWorldMatrix();
  // glm indexes a matrix by column first, so the message gives column, then row.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(cached[c][r], world[c][r], 1e-4f) << c << "," << r;
  // The fourth column of the matrix holds the translation, which is the world position.
  ExpectNear(t.Position(), glm::vec3(world[3]));
  // The point goes out through the fresh matrix and must come back through the transform's own
  // inverse, so an outdated inverse shows up here as well.
  ExpectNear(t.InverseTransformPoint(glm::vec3(world * glm::vec4(0.5f, -1, 2, 1))), {0.5f, -1, 2});
  const glm::quat rotation = t.Rotation(), fresh = FreshRotation(t);
  // A quaternion and its negative stand for the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(rotation, fresh)), 1.0f, 1e-5f);
  ExpectNear(t.LossyScale(), FreshScale(t));
  ExpectNear(t.Forward(), fresh * glm::vec3(0, 0, 1));
}

// root, middle and leaf form the chain; other stands apart and serves as the new parent in the
// reparenting cases. The starting values mix moves, turns and an uneven scale, so that a wrong
// order of multiplication changes the result.
class CachedWorldTest : public ::testing::TestWithParam<CachedWorldCase> {
 protected:
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* middle = GameObject::Create("middle", &root->GetTransform());
  GameObject* leaf = GameObject::Create("leaf", &middle->GetTransform());
  GameObject* other = GameObject::Create("other");

  void SetUp() override {
    root->GetTransform().SetLocalPosition({1, 2, 3});
    root->GetTransform().SetLocalEulerAngles({0, 30, 0});
    middle->GetTransform().SetLocalPosition({0, 1, 0});
    middle->GetTransform().SetLocalScale({2, 1, 2});
    leaf->GetTransform().SetLocalPosition({1, 0, -1});
    leaf->GetTransform().SetLocalEulerAngles({10, 0, 20});
    other->GetTransform().SetLocalPosition({-4, 0, 0});
    other->GetTransform().SetLocalEulerAngles({0, 0, 90});
  }
  // Reads all four objects, including those a case did not touch, since a change must not disturb
  // them either.
  void ExpectAllFresh() {
    for (const GameObject* o : {root, middle, leaf, other}) ExpectFresh(o->GetTransform());
  }
};

TEST_P(CachedWorldTest, EveryReadAfterAChangeIsFresh) {
  ExpectAllFresh();  // every world value is now kept
  const unsigned leafVersion = leaf->GetTransform().WorldVersion();
  GetParam().change(*root, *middle, *leaf, *other);
  ExpectAllFresh();
  ExpectAllFresh();  // and the values kept by the first read are the same
  // The version has to differ even when the leaf is reparented with its world place kept, because
  // its chain of parents is another one.
  EXPECT_NE(leaf->GetTransform().WorldVersion(), leafVersion);
}

// The last argument turns the case name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, CachedWorldTest,
    ::testing::Values(
        CachedWorldCase{"RootMoves", [](GameObject& r, GameObject&, GameObject&, GameObject&) {
                          r.GetTransform().SetLocalPosition({7, 0, 0});
                        }},
        CachedWorldCase{"RootTurns", [](GameObject& r, GameObject&, GameObject&, GameObject&) {
                          r.GetTransform().SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(1, 0, 0)));
                        }},
        CachedWorldCase{"MiddleScales", [](GameObject&, GameObject& m, GameObject&, GameObject&) {
                          m.GetTransform().SetLocalScale({0.5f, 3, 1});
                        }},
        CachedWorldCase{"MiddleTurnsByEuler", [](GameObject&, GameObject& m, GameObject&, GameObject&) {
                          m.GetTransform().SetLocalEulerAngles({0, 0, 45});
                        }},
        CachedWorldCase{"MiddlePlacedInWorld", [](GameObject&, GameObject& m, GameObject&, GameObject&) {
                          // Three world setters in a row, with no read by the test in between, so
                          // each must work from the state the one before it left.
                          m.GetTransform().SetPosition({3, 3, 3});
                          m.GetTransform().SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
                          m.GetTransform().SetEulerAngles({5, 6, 7});
                        }},
        CachedWorldCase{"LeafMovesItself", [](GameObject&, GameObject&, GameObject& l, GameObject&) {
                          l.GetTransform().SetLocalPosition({0, 0, 9});
                        }},
        CachedWorldCase{"LeafReparentedKeepingWorld", [](GameObject&, GameObject&, GameObject& l, GameObject& o) {
                          l.GetTransform().SetParent(&o.GetTransform(), true);
                        }},
        CachedWorldCase{"LeafReparentedKeepingLocal", [](GameObject&, GameObject&, GameObject& l, GameObject& o) {
                          l.GetTransform().SetParent(&o.GetTransform(), false);
                        }},
        CachedWorldCase{"MiddleMadeARoot", [](GameObject&, GameObject& m, GameObject&, GameObject&) {
                          m.GetTransform().SetParent(nullptr, false);
                        }},
        CachedWorldCase{"NewParentMovesAfterReparenting",
                        [](GameObject&, GameObject& m, GameObject& l, GameObject& o) {
                          l.GetTransform().SetParent(&o.GetTransform(), true);
                          (void)l.GetTransform().Position();  // kept under the new parent
                          // The new parent goes from (-4, 0, 0) to (0, -8, 0), so the leaf has to
                          // follow by (4, -8, 0).
                          o.GetTransform().SetLocalPosition({0, -8, 0});
                          m.GetTransform().SetLocalPosition({5, 5, 5});  // the old parent no longer matters
                        }},
        CachedWorldCase{"TwoChangesBetweenReads", [](GameObject& r, GameObject& m, GameObject&, GameObject&) {
                          r.GetTransform().SetLocalPosition({0, 0, 1});
                          m.GetTransform().SetLocalPosition({0, 0, 2});
                          // Comes after both moves and still counts for them: the middle's local
                          // offset of 2 on z becomes a distance of 6 from the root.
                          r.GetTransform().SetLocalScale({3, 3, 3});
                        }}),
    [](const ::testing::TestParamInfo<CachedWorldCase>& info) { return info.param.name; });

// Objects moved inside one frame's updates: a later component reads the moved world at once.
TEST_F(TransformTest, AChangeInsideAnUpdateIsSeenByLaterReadsInTheSameFrame) {
  struct Mover : Component {
    void Update() override { GetTransform().SetLocalPosition(GetTransform().LocalPosition() + glm::vec3(1, 0, 0)); }
  };
  struct Reader : Component {
    Transform* watched = nullptr;
    std::vector<glm::vec3> seen;
    void Update() override { seen.push_back(watched->Position()); }
  };
  child->GetTransform().SetLocalPosition({0, 1, 0});
  // The mover is added before the reader exists, and the expected values rely on its Update
  // running first in each frame.
  parent->AddComponent<Mover>();
  Reader* reader = GameObject::Create("reader")->AddComponent<Reader>();
  reader->watched = &child->GetTransform();
  (void)child->GetTransform().Position();  // kept before the first frame
  engine.StepFrames(3);
  ASSERT_EQ(reader->seen.size(), 3u);
  // One unit per frame: the reader sees x at 1, 2 and 3, without lagging a frame behind. The y of
  // 1 is the child's own offset.
  for (size_t i = 0; i < 3; ++i) ExpectNear(reader->seen[i], {static_cast<float>(i + 1), 1, 0});
  ExpectNear(child->GetTransform().Position(), {3, 1, 0});
}

}  // namespace
}  // namespace engine::test
