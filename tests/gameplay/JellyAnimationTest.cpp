/*
 * Runs the tween animations on one subject's transform, moves the clock with Advance and checks
 * the scale, position or rotation at chosen moments. The callbacks hear true when an animation
 * completes and false when it is killed, so a finished one reports both in that order. Falls and
 * takes affect each other: a new fall completes the running one, while a take kills it. The
 * incline tests run the same steps for several pop positions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ToyTestSupport.h"
#include "engine/core/MathUtil.h"

namespace toy::test {
namespace {

using ::testing::ElementsAre;

class JellyAnimationTest : public ToyTest {
 protected:
  engine::Transform& Subject() { return subject->GetTransform(); }
  engine::GameObject* subject = engine::GameObject::Create("Subject");
};

TEST_F(JellyAnimationTest, TakingAPartWobblesItAndEndsAtFullScale) {
  Subject().SetLocalScale(glm::vec3(0.75f));
  JellyAnimation::TweenJellyTakeAnimation(Subject());
  Advance(0.1);
  EXPECT_NE(Subject().LocalScale(), glm::vec3(0.75f));
  Advance(0.8);
  EXPECT_EQ(Subject().LocalScale(), glm::vec3(1));
}

TEST_F(JellyAnimationTest, AFallOnTheCurrentScaleEndsExactlyThere) {
  Subject().SetLocalScale(glm::vec3(0.8f));
  std::vector<bool> calls;
  // A zero scale argument stands for the scale the subject has at the call, here 0.8, and not for
  // shrinking to nothing.
  JellyAnimation::TweenJellyFallAnimation(Subject(), [&](bool completed) { calls.push_back(completed); }, glm::vec3(0));
  Advance(0.6);
  EXPECT_EQ(Subject().LocalScale(), glm::vec3(0.8f));
  EXPECT_THAT(calls, ElementsAre(true, false));  // a completion is followed by its kill
}

TEST_F(JellyAnimationTest, ANewFallCompletesTheRunningOneFirst) {
  std::vector<std::string> journal;
  JellyAnimation::TweenJellyFallAnimation(
      Subject(), [&](bool completed) { journal.push_back(completed ? "first done" : "first killed"); }, glm::vec3(0.6f));
  Advance(0.1);
  // The first fall is still under way after 0.1 s. Starting the second one jumps it to its end, so
  // both of its callbacks are heard and the scale is 0.6 before the clock moves again.
  JellyAnimation::TweenJellyFallAnimation(
      Subject(), [&](bool completed) { journal.push_back(completed ? "second done" : "second killed"); }, glm::vec3(0));
  EXPECT_THAT(journal, ElementsAre("first done", "first killed"));
  EXPECT_EQ(Subject().LocalScale(), glm::vec3(0.6f));  // the second one wobbles around where the first ended
  Advance(0.6);
  EXPECT_THAT(journal, ElementsAre("first done", "first killed", "second done", "second killed"));
  EXPECT_EQ(Subject().LocalScale(), glm::vec3(0.6f));
}

TEST_F(JellyAnimationTest, TakingAPartStopsALandingWithoutFinishingIt) {
  std::vector<bool> calls;
  JellyAnimation::TweenJellyFallAnimation(Subject(), [&](bool completed) { calls.push_back(completed); }, glm::vec3(0.5f));
  Advance(0.05);
  JellyAnimation::TweenJellyTakeAnimation(Subject());
  // No true comes before the false: the fall was cut off midway and never counted as completed.
  EXPECT_THAT(calls, ElementsAre(false));
}

struct InclineCase {
  const char* name;
  glm::vec3 point;
  glm::vec3 tilt;
};
void PrintTo(const InclineCase& c, std::ostream* os) { *os << c.name; }

class InclineTest : public JellyAnimationTest, public ::testing::WithParamInterface<InclineCase> {};

TEST_P(InclineTest, TheLevelTiltsByTheAngleToThePopAndComesBack) {
  JellyAnimation::TweenInclineAnimation(Subject(), GetParam().point);
  Advance(0.3);
  const glm::quat expected = engine::MathUtil::EulerToQuat(GetParam().tilt);
  // A quaternion and its negative are the same rotation, so the absolute dot product is 1 when the
  // two agree, whichever sign the tween arrives with.
  EXPECT_NEAR(std::abs(glm::dot(Subject().LocalRotation(), expected)), 1.0f, 1e-6);
  Advance(0.3);
  EXPECT_NEAR(std::abs(glm::dot(Subject().LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-6);
}

// Angles are measured from straight down, {0, -1, 0}, so the point at 91 degrees is {sin 91, -cos
// 91, 0}, just above the horizontal.
const float kSin91 = std::sin(glm::radians(91.0f)), kCos91 = std::cos(glm::radians(91.0f));

// In these rows the x tilt is negative up to 90 degrees and positive beyond, and the y tilt is
// positive only for the pop to the left.
INSTANTIATE_TEST_SUITE_P(
    Angles, InclineTest,
    ::testing::Values(InclineCase{"Angle0", {0, -1, 0}, {-2, -2, 0}},
                      InclineCase{"Angle90PopToTheRight", {1, 0, 0}, {-4, -4, 0}},
                      InclineCase{"Angle90PopToTheLeft", {-1, 0, 0}, {-4, 4, 0}},
                      InclineCase{"Angle91", {kSin91, -kCos91, 0}, {2.0f * 91 / 90, -2.0f * 91 / 90, 0}},
                      InclineCase{"Angle180", {0, 1, 0}, {4, -4, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InclineDegreesTest, TheTiltLiesBetweenTwoAndFourDegrees) {
  // Up to 90 degrees the values follow 2 + 2 * angle / 90, so 45 gives 3. Beyond that they follow
  // 2 * angle / 90, so the tilt drops from 4 at 90 to 2.0222 at 91 and is back at 4 at 180.
  for (auto [angle, degrees] : {std::pair{0.0f, 2.0f}, {45.0f, 3.0f}, {90.0f, 4.0f}, {91.0f, 2.0222222f}, {180.0f, 4.0f}})
    EXPECT_NEAR(JellyAnimation::InclineDegrees(angle), degrees, 1e-5) << angle;
}

TEST_F(JellyAnimationTest, TheCollectPulseEndsOnTheScaleItStartedFrom) {
  Subject().SetLocalScale(glm::vec3(0.9f));
  std::vector<bool> calls;
  LevelAnimation::TweenLevelCollectAnimation(Subject(), [&](bool completed) { calls.push_back(completed); });
  Advance(0.1);
  ExpectNear(Subject().LocalScale(), glm::vec3(1.05f));
  Advance(0.1);
  // Halfway back: the pulse rose by 0.15 from 0.9 to 1.05, and 0.9 + 0.075 is left of it.
  ExpectNear(Subject().LocalScale(), glm::vec3(0.975f));
  Advance(0.3);
  EXPECT_EQ(Subject().LocalScale(), glm::vec3(0.9f));
  EXPECT_THAT(calls, ElementsAre(true, false));
}

TEST_F(JellyAnimationTest, TheDoublePulseRaisesItsHalfEventWhenTheFirstStepEnds) {
  int halves = 0;
  LevelAnimation::TweenLevelCollectAnimationDouble(Subject(), 1.5f, 0.4f, [&] { ++halves; }, nullptr);
  Advance(0.35);
  EXPECT_EQ(halves, 0);
  // 0.35 + 0.05 reaches the 0.4 s given for the step, where the scale is the 1.5 asked for.
  Advance(0.05);
  EXPECT_EQ(halves, 1);
  ExpectNear(Subject().LocalScale(), glm::vec3(1.5f));
  Advance(0.7);
  EXPECT_EQ(Subject().LocalScale(), glm::vec3(1));
}

TEST_F(JellyAnimationTest, TheUpdateAnimationComesBackToItsDepthAndFullScale) {
  Subject().SetPosition({1, 2, 0.25f});
  LevelAnimation::TweenLevelUpdateAnimation(Subject(), nullptr);
  Advance(0.5);
  EXPECT_LT(Subject().Position().z, 0.0f);
  Advance(0.5);
  ExpectNear(Subject().Position(), {1, 2, 0.25f});
  ExpectNear(Subject().LocalScale(), glm::vec3(1));
}

TEST_F(JellyAnimationTest, PartsAppearFromNothingAndLandWhereTheyWere) {
  engine::GameObject* other = engine::GameObject::Create("Other");
  Subject().SetLocalPosition({1, 0, 0});
  other->GetTransform().SetLocalPosition({-1, 0, 0});
  other->GetTransform().SetLocalScale(glm::vec3(0.75f));
  // The starting pose is set within the call, before any frame: scale 0 and 0.5 further along z.
  // Each part later returns to its own scale, 0.75 for the other one.
  LevelAnimation::TweenLevelGenerateLevelAnimation({&Subject(), &other->GetTransform()});
  EXPECT_EQ(Subject().LocalScale(), glm::vec3(0));
  ExpectNear(Subject().LocalPosition(), {1, 0, 0.5f});
  Advance(1.5);
  ExpectNear(Subject().LocalPosition(), {1, 0, 0});
  ExpectNear(other->GetTransform().LocalPosition(), {-1, 0, 0});
  ExpectNear(Subject().LocalScale(), glm::vec3(1), 1e-5f);
  ExpectNear(other->GetTransform().LocalScale(), glm::vec3(0.75f), 1e-5f);
}

}  // namespace
}  // namespace toy::test
