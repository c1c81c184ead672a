#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace engine::test {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(EulerTest, RoundTripsThroughQuaternions) {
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
  EXPECT_NEAR(MathUtil::NormalizeAngle(-90), 270, 1e-4);
  EXPECT_NEAR(MathUtil::DeltaAngle(350, 10), 20, 1e-4);
}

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
  child->GetTransform().SetLocalPosition({1, 0, 0});
  // y 90 turns +x into -z in this convention
  ExpectNear(child->GetTransform().Position(), {1, 2, 1});
  ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
  child->GetTransform().SetPosition({5, 5, 5});
  ExpectNear(child->GetTransform().Position(), {5, 5, 5});
  ExpectNear(parent->GetTransform().InverseTransformPoint({5, 5, 5}), child->GetTransform().LocalPosition());
}

TEST_F(TransformTest, ReparentingKeepsWorldValuesOnlyWhenAsked) {
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  GameObject* other = GameObject::Create("other");
  other->GetTransform().SetLocalPosition({0, 5, 0});
  child->GetTransform().SetLocalPosition({1, 0, 0});

  child->GetTransform().SetParent(&other->GetTransform(), true);
  ExpectNear(child->GetTransform().Position(), {11, 0, 0});
  ExpectNear(child->GetTransform().LocalPosition(), {11, -5, 0});

  child->GetTransform().SetParent(&parent->GetTransform(), false);
  ExpectNear(child->GetTransform().LocalPosition(), {11, -5, 0});
  ExpectNear(child->GetTransform().Position(), {21, -5, 0});
  EXPECT_EQ(other->GetTransform().ChildCount(), 0);
}

TEST_F(TransformTest, ReparentingUnderOwnDescendantIsRefused) {
  parent->GetTransform().SetParent(&child->GetTransform());
  EXPECT_EQ(child->GetTransform().Parent(), &parent->GetTransform());
  EXPECT_EQ(parent->GetTransform().Parent(), nullptr);
}

TEST_F(TransformTest, SiblingIndexReordersChildren) {
  GameObject* b = GameObject::Create("b", &parent->GetTransform());
  GameObject* c = GameObject::Create("c", &parent->GetTransform());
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
  Probe* probe = GameObject::Create("probe")->AddComponent<Probe>();
  parent->SetActive(false);
  probe->GetTransform().SetParent(&parent->GetTransform());
  EXPECT_EQ(probe->disables, 1);
  EXPECT_FALSE(probe->IsActiveAndEnabled());
}

}  // namespace
}  // namespace engine::test
