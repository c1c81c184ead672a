/*
 * Checks single tweens from creation to their end: when the start value is read, how delays,
 * loops, pauses and time scales turn frame time into progress, and which callbacks are raised in
 * what order. Time moves by engine steps, and Advance covers longer spans in steps of 0.125 s,
 * which the expected values rely on. Parameterized fixtures hold the cases for kills, loops and
 * rotations. The rest covers lookup by target, changes made from inside callbacks, destroyed
 * targets, and tweens of component and camera properties.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/CameraTweens.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
  Tweens::LocalMove(Subject(), {0.3f, 0, 0}, 1.0f);
  Advance(0.5);
  // No ease was set, so this is OutQuad: half the time gives 1 - 0.5² = 0.75 of the way.
  EXPECT_NEAR(Subject().LocalPosition().x, 0.3f * 0.75f, 1e-6);
  Advance(0.5);
  // Compared exactly: the last update must write the end value itself, not a sum that comes close
  // to it.
  EXPECT_EQ(Subject().LocalPosition().x, 0.3f);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsNotWhenItIsMade) {
  Tweens::LocalMove(Subject(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Advance(0.25);
  EXPECT_EQ(Subject().LocalPosition().x, 0);  // still waiting
  // Moved while the delay runs, so the tween goes from 6 to 10 and is at 8 half way. A start read
  // at creation would give 5.
  Subject().SetLocalPosition({6, 0, 0});
  Advance(0.25 + 0.5);  // the delay ends, then half the tween
  EXPECT_NEAR(Subject().LocalPosition().x, 8, 1e-5);
}

TEST_F(TweenTest, DelayLeftoverOfAFrameCountsForTheTween) {
  Tweens::LocalMove(Subject(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
  // A single frame that outlasts the delay by 0.0625 s. Dropping that leftover would leave x at 0.
  engine.Step(0.3125);
  EXPECT_NEAR(Subject().LocalPosition().x, 0.0625f, 1e-6);
}

TEST_F(TweenTest, CallbacksComeInOrderAndCompletionIsFollowedByKill) {
  CallbackJournal journal;
  int updates = 0;
  Tween tween = Tweens::Scale(Subject(), 2.0f, 0.25f);
  journal.Watch(tween, "t");
  tween.OnUpdate([&] {
    ++updates;
    journal.lines.push_back("t.update@" + std::to_string(Subject().LocalScale().x));
  });
  Advance(0.25);
  // Two steps of 0.125 s make two updates, the first at half time, where OutQuad gives 1 + 0.75 =
  // 1.75. The final update comes before the step and complete callbacks, so these already see the
  // end value.
  EXPECT_THAT(journal.lines, ElementsAre("t.start", "t.update@" + std::to_string(1.75f), "t.update@2.000000",
                                         "t.step", "t.complete", "t.kill"));
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(tween.IsActive());
}

// What one way of killing a running tween should leave behind: its position and the full list of
// callbacks.
struct KillCase {
  const char* name;
  int loops;
  bool complete;
  float expectedX;  // after a quarter of a 1 s linear move to 1, then the kill
  std::vector<std::string> journal;
};
// GoogleTest finds this by argument type and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from GoogleTest's Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class TweenKillTest : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillTest, KillRaisesWhatItShould) {
  const KillCase& c = GetParam();
  CallbackJournal journal;
  Tween tween = Tweens::LocalMove(Subject(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops);
  journal.Watch(tween, "t");
  Advance(0.25);
  tween.Kill(c.complete);
  tween.Kill(c.complete);  // a second kill does nothing
  // Time goes on after the kill to show that the object stays where the kill left it.
  Advance(0.5);
  EXPECT_NEAR(Subject().LocalPosition().x, c.expectedX, 1e-6);
  EXPECT_EQ(journal.lines, c.journal);
  EXPECT_FALSE(tween.IsActive());
}

// Completing a tween of two loops raises t.step twice, once per pass still to be finished. An
// endless tween has no last pass to jump to, so Kill(true) just kills it where it stands, at 0.25.
INSTANTIATE_TEST_SUITE_P(
    Kills, TweenKillTest,
    ::testing::Values(KillCase{"Plain", 1, false, 0.25f, {"t.start", "t.kill"}},
                      KillCase{"Complete", 1, true, 1.0f, {"t.start", "t.step", "t.complete", "t.kill"}},
                      KillCase{"CompleteTwoLoops", 2, true, 1.0f, {"t.start", "t.step", "t.step", "t.complete", "t.kill"}},
                      KillCase{"CompleteEndless", -1, true, 0.25f, {"t.start", "t.kill"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillCompleteBeforeTheFirstUpdateReadsTheStartAndJumpsToTheEnd) {
  CallbackJournal journal;
  Tween tween = Tweens::LocalMove(Subject(), {4, 0, 0}, 1.0f).SetDelay(3);
  journal.Watch(tween, "t");
  // No engine step has run yet, so the kill itself must skip the 3 s delay, read the start, write
  // the end value and raise the whole chain of callbacks.
  tween.Kill(true);
  EXPECT_EQ(Subject().LocalPosition().x, 4);
  EXPECT_THAT(journal.lines, ElementsAre("t.start", "t.step", "t.complete", "t.kill"));
}

// One loop setting, the moment to look at, and the position and state expected then.
struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  double at;        // seconds into a 1 s linear move from 0 to 1
  float expectedX;
  bool active;
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, PassesFollowTheLoopType) {
  const LoopCase& c = GetParam();
  Tween tween = Tweens::LocalMove(Subject(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  Advance(c.at);
  EXPECT_NEAR(Subject().LocalPosition().x, c.expectedX, 1e-5);
  EXPECT_EQ(tween.IsActive(), c.active);
}

// A Yoyo at 1.25 is 0.25 into its way back, so at 0.75. Incremental adds the distance of each
// finished pass: 2 passes and a half give 2.5. At 5.25 the case with -7 loops is in its sixth
// pass, which runs backwards, so it is at 0.75 as well.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{"ZeroMeansOnce", LoopType::Restart, 0, 1.5, 1, false},
                      LoopCase{"RestartSecondPass", LoopType::Restart, 2, 1.25, 0.25f, true},
                      LoopCase{"RestartEnds", LoopType::Restart, 2, 2.25, 1, false},
                      LoopCase{"YoyoBackward", LoopType::Yoyo, 2, 1.25, 0.75f, true},
                      LoopCase{"YoyoEndsAtStart", LoopType::Yoyo, 2, 2.0, 0, false},
                      LoopCase{"IncrementalKeepsGoing", LoopType::Incremental, 3, 2.5, 2.5f, true},
                      LoopCase{"EndlessRestart", LoopType::Restart, -1, 5.5, 0.5f, true},
                      LoopCase{"BelowMinusOneIsEndless", LoopType::Yoyo, -7, 5.25, 0.75f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, YoyoRunsTheSameEasedCurveBackwards) {
  Tweens::LocalMove(Subject(), {1, 0, 0}, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  Advance(1.25);
  // 0.25 s into the way back equals 0.75 s on the way out, and InQuad gives 0.75² there. Easing
  // the return afresh would give 1 - 0.25² = 0.9375.
  EXPECT_NEAR(Subject().LocalPosition().x, 0.75f * 0.75f, 1e-5);
}

TEST_F(TweenTest, StepCompleteIsRaisedOncePerPassEvenWithinOneLongFrame) {
  int steps = 0;
  Tweens::LocalMove(Subject(), {1, 0, 0}, 0.25f).SetLoops(-1).OnStepComplete([&] { ++steps; });
  // About 0.323 s, just under the cap, so this one frame crosses the end of the first pass at
  // 0.25. The next 0.5 s crosses 0.5 and 0.75, which makes three.
  engine.Step(1.0 / 3.0 - 0.01);  // the frame cap is 1/3 s
  EXPECT_EQ(steps, 1);
  Advance(0.5);
  EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, TimeScaleAndIgnoringIt) {
  GameObject* other = GameObject::Create("other");
  Time::SetTimeScale(0.5f);
  Tweens::LocalMove(Subject(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetTimeScale(2);
  Tweens::LocalMove(other->GetTransform(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale();
  Advance(0.25);
  EXPECT_NEAR(Subject().LocalPosition().x, 0.25f, 1e-6);             // 0.5 game × 2
  EXPECT_NEAR(other->GetTransform().LocalPosition().x, 0.25f, 1e-6);  // real time
  // At a game scale of 0 the first tween stands still whatever its own scale, since the two
  // multiply. The one that ignores the scale goes on to 0.5.
  Time::SetTimeScale(0);
  Advance(0.25);
  EXPECT_NEAR(Subject().LocalPosition().x, 0.25f, 1e-6);
  EXPECT_NEAR(other->GetTransform().LocalPosition().x, 0.5f, 1e-6);
}

TEST_F(TweenTest, PauseHoldsTheTweenAndPlayResumesIt) {
  Tween tween = Tweens::LocalMove(Subject(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Advance(0.25);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  // These 0.5 s must not count: 0.25 s before the pause and 0.25 s after it give 0.5.
  Advance(0.5);
  tween.Play();
  Advance(0.25);
  EXPECT_NEAR(Subject().LocalPosition().x, 0.5f, 1e-6);
  EXPECT_TRUE(tween.IsPlaying());
}

// A turn about y, with the half-way angle that tells which way round it went; the end angle alone
// could not.
struct RotationCase {
  const char* name;
  float fromY, toY;
  RotateMode mode;
  float midY;  // the angle read half way, in 0..360
};
void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }

class TweenRotationTest : public TweenTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(TweenRotationTest, TurnsTheExpectedWayRound) {
  const RotationCase& c = GetParam();
  Subject().SetLocalEulerAngles({0, c.fromY, 0});
  Tweens::LocalRotate(Subject(), {0, c.toY, 0}, 1.0f, c.mode).SetEase(Ease::Linear);
  Advance(0.5);
  // DeltaAngle compares around the circle, so 359.99 counts as close to 0, and an end of 450 as
  // equal to 90.
  EXPECT_NEAR(MathUtil::DeltaAngle(Subject().LocalEulerAngles().y, c.midY), 0, 1e-2);
  Advance(0.5);
  EXPECT_NEAR(MathUtil::DeltaAngle(Subject().LocalEulerAngles().y, c.toY), 0, 1e-2);
}

// Shortest takes the smaller turn: 350 to 10 is +20, passing 0, and 0 to 270 is -90, passing 315.
// A target of 450 is reduced to 90, passing 45, and an exact half turn from 90 goes up through
// 180. Beyond360 uses the plain difference, so 0 to 540 is at 270 half way.
INSTANTIATE_TEST_SUITE_P(
    Rotations, TweenRotationTest,
    ::testing::Values(RotationCase{"ShortAcrossZero", 350, 10, RotateMode::Shortest, 0},
                      RotationCase{"ShortTurnsBackRatherThan270", 0, 270, RotateMode::Shortest, 315},
                      RotationCase{"ShortReducesBigTargets", 0, 450, RotateMode::Shortest, 45},
                      RotationCase{"ExactHalfTurnGoesForward", 90, -90, RotateMode::Shortest, 180},
                      RotationCase{"RawTurnsTheLongWay", 0, 270, RotateMode::Beyond360, 135},
                      RotationCase{"RawMoreThanATurn", 0, 540, RotateMode::Beyond360, 270}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, WorldRotationAndMoveAccountForTheParent) {
  GameObject* child = GameObject::Create("child", &Subject());
  Subject().SetLocalPosition({10, 0, 0});
  // The parent is turned by 90, so a world angle of 180 for the child means a local angle of 90.
  // Both are checked below.
  Subject().SetLocalEulerAngles({0, 90, 0});
  Tweens::Move(child->GetTransform(), {10, 0, 5}, 0.5f);
  Tweens::Rotate(child->GetTransform(), {0, 180, 0}, 0.5f);
  Advance(0.5);
  ExpectVec3Near(child->GetTransform().Position(), {10, 0, 5});
  EXPECT_NEAR(MathUtil::DeltaAngle(child->GetTransform().EulerAngles().y, 180), 0, 1e-2);
  EXPECT_NEAR(MathUtil::DeltaAngle(child->GetTransform().LocalEulerAngles().y, 90), 0, 1e-2);
}

TEST_F(TweenTest, AxisTweensLeaveTheOtherAxesToOthers) {
  // Two tweens share one scale vector. If either wrote the whole vector, it would undo the other's
  // axis. At 0.5 s the y tween has ended at 3 and the z tween is half way from 1 to -1, at 0.
  Tweens::ScaleAxis(Subject(), Axis::Y, 3, 0.5f).SetEase(Ease::Linear);
  Tweens::ScaleAxis(Subject(), Axis::Z, -1, 1.0f).SetEase(Ease::Linear);
  Tweens::LocalMoveAxis(Subject(), Axis::X, 2, 0.5f);
  Advance(0.5);
  ExpectVec3Near(Subject().LocalScale(), {1, 3, 0});
  ExpectVec3Near(Subject().LocalPosition(), {2, 0, 0});
}

TEST_F(TweenTest, ADestroyedTargetEndsTheTweenQuietlyAndAReusedSlotIsLeftAlone) {
  CallbackJournal journal;
  Tween tween = Tweens::LocalMove(Subject(), {1, 0, 0}, 1.0f);
  journal.Watch(tween, "t");
  Advance(0.25);
  // Losing its target ends the tween without a step, complete or kill callback, so the journal
  // stays at t.start.
  GameObject::Destroy(object);
  engine.Step(kStep);  // destruction takes effect at the end of this frame
  // a new object may take the freed slot; the old tween must never find it
  GameObject* newcomer = GameObject::Create("newcomer");
  Advance(0.5);
  EXPECT_EQ(newcomer->GetTransform().LocalPosition().x, 0);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  EXPECT_THAT(journal.lines, ElementsAre("t.start"));
}

TEST_F(TweenTest, LookUpByTargetFindsRunningTopLevelTweensOnly) {
  GameObject* other = GameObject::Create("other");
  Tween a = Tweens::Scale(Subject(), 2.0f, 1.0f);
  Tween b = Tweens::LocalMove(Subject(), {1, 1, 1}, 1.0f);
  Tweens::Scale(other->GetTransform(), 2.0f, 1.0f);
  // The rotation also aims at Subject(), but it is nested in the sequence, so the lookup passes it
  // over.
  Sequence s = Tweens::NewSequence().Append(Tweens::LocalRotate(Subject(), {0, 90, 0}, 1.0f));
  EXPECT_THAT(Tweens::TweensOf(Subject()), ElementsAre(a, b));
  EXPECT_THAT(Tweens::TweensOf(*object), IsEmpty());  // the game object is not the transform
  // A sequence is found by target once it is given one. The kill below then counts three: a, b and
  // s.
  s.SetTarget(Subject());
  EXPECT_THAT(Tweens::TweensOf(Subject()), ElementsAre(a, b, Tween(s)));
  EXPECT_EQ(Tweens::Kill(Subject()), 3);
  EXPECT_THAT(Tweens::TweensOf(Subject()), IsEmpty());
  EXPECT_FALSE(Tweens::IsTweening(Subject()));
  EXPECT_TRUE(Tweens::IsTweening(other->GetTransform()));
}

TEST_F(TweenTest, KillingAndStartingTweensFromInsideTheUpdateLoop) {
  GameObject* other = GameObject::Create("other");
  int otherKills = 0;
  Tween victim;
  Tween spawned;
  // This tween is made first and lasts exactly one step, so its callback runs before the loop gets
  // to victim. Both handles are captured by reference because they are assigned later.
  Tweens::LocalMove(Subject(), {1, 0, 0}, 0.125f).OnComplete([&] {
    victim.Kill();
    spawned = Tweens::LocalMove(Subject(), {0, 5, 0}, 0.125f).SetEase(Ease::Linear);
  });
  victim = Tweens::LocalMove(other->GetTransform(), {1, 0, 0}, 1.0f).OnKill([&] { ++otherKills; });
  engine.Step(kStep);
  EXPECT_EQ(otherKills, 1);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(other->GetTransform().LocalPosition().x, 0);  // killed before its turn in the loop
  EXPECT_EQ(Subject().LocalPosition().y, 0);              // the new tween waits for the next frame
  // spawned lasts 0.125 s, so this one step takes it from its start to its end.
  engine.Step(kStep);
  EXPECT_EQ(Subject().LocalPosition().y, 5);
  EXPECT_FALSE(spawned.IsActive());
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTweenOrReplaceItself) {
  int kills = 0, completes = 0;
  Tween self;
  self = Tweens::Scale(Subject(), 2.0f, 0.125f)
             .OnComplete([&] {
               ++completes;
               self.Kill(true);  // inside its own update: only killed, once
               // Replaces the callback while it is running. The new one must not be called for
               // this completion, or completes would be 101.
               self.OnComplete([&] { completes += 100; });
             })
             .OnKill([&] { ++kills; });
  Advance(0.5);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, ZeroDurationSetsTheValueAtTheFirstUpdate) {
  CallbackJournal journal;
  Tween tween = Tweens::LocalMove(Subject(), {0, 7, 0}, 0);
  journal.Watch(tween, "t");
  // Creating a tween of zero duration changes nothing yet. The value and the full chain of
  // callbacks come with the first update.
  EXPECT_EQ(Subject().LocalPosition().y, 0);
  engine.Step(kStep);
  EXPECT_EQ(Subject().LocalPosition().y, 7);
  EXPECT_THAT(journal.lines, ElementsAre("t.start", "t.step", "t.complete", "t.kill"));
}

TEST_F(TweenTest, SnappingRoundsHalvesToEvenEveryUpdate) {
  std::vector<float> seen;
  float value = 0;
  // This form has no target object: the tween reads and writes through the two functions, and the
  // setter records what it is given.
  Tweens::To([&] { return value; }, [&](const float& v) { value = v; seen.push_back(v); }, 4.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetSnapping();
  Advance(1.0);  // raw values 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0
  // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2 and 3.5 to 4. Rounding halves up
  // would give 1, 1, 2, 2, 3, 3, 4, 4.
  EXPECT_THAT(seen, ElementsAre(0, 1, 2, 2, 2, 3, 4, 4));
}

// A minimal component with one property, for tweens that go through a getter and a setter.
class Tinted final : public Component {
 public:
  Color color{1, 0, 0, 1};
};

TEST_F(TweenTest, PropertyTweenOfAComponentTargetsItAndDiesWithIt) {
  auto* tinted = object->AddComponent<Tinted>();
  auto get = [](Tinted& t) { return t.color; };
  auto set = [](Tinted& t, const Color& c) { t.color = c; };
  // The component is passed apart from the two functions, which makes it the tween's target:
  // TweensOf finds the tween by it, and destroying its game object ends the tween.
  Tween tween = Tweens::To(*tinted, get, set, Color{0, 0, 1, 0}, 1.0f).SetEase(Ease::Linear);
  Advance(0.5);
  EXPECT_NEAR(tinted->color.r, 0.5f, 1e-6);
  EXPECT_NEAR(tinted->color.b, 0.5f, 1e-6);
  EXPECT_NEAR(tinted->color.a, 0.5f, 1e-6);
  EXPECT_THAT(Tweens::TweensOf(*tinted), ElementsAre(tween));
  GameObject::Destroy(object);
  Advance(0.5);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CameraTweensAfterAPauseInASequence) {
  auto* camera = object->AddComponent<Camera>();
  camera->SetFieldOfView(60);
  camera->SetBackgroundColor(Color::White());
  // The field of view waits out the 0.25 s interval, while the background tween below runs beside
  // the sequence from the first frame.
  Tweens::NewSequence().AppendInterval(0.25f).Append(CameraTweens::FieldOfView(*camera, 40, 0.5f));
  CameraTweens::BackgroundColor(*camera, Color::Black(), 0.25f).SetEase(Ease::Linear);
  Advance(0.125);
  EXPECT_EQ(camera->FieldOfView(), 60);
  EXPECT_NEAR(camera->BackgroundColor().g, 0.5f, 1e-6);
  // 0.5 s in all, so 0.25 s into the field of view tween, which is half of it. OutQuad gives 0.75
  // of the way from 60 to 40, which is 45.
  Advance(0.375);
  EXPECT_NEAR(camera->FieldOfView(), 60 - 20 * 0.75f, 1e-4);  // out-quad, half way
  Advance(0.25);
  EXPECT_EQ(camera->FieldOfView(), 40);
  EXPECT_EQ(camera->BackgroundColor(), Color::Black());
}

TEST_F(TweenTest, AuthoredCurveReplacesTheEase) {
  // The curve's value is used as the progress. Half time gives 0.25, so x is 8 × 0.25 = 2, and the
  // end stays at 8 × 0.5 = 4 and is not forced to 8.
  Tweens::LocalMove(Subject(), {8, 0, 0}, 1.0f).SetEase(AnimationCurve::Linear(0, 0, 1, 0.5f));
  Advance(0.5);
  EXPECT_NEAR(Subject().LocalPosition().x, 2, 1e-5);
  Advance(0.5);
  EXPECT_NEAR(Subject().LocalPosition().x, 4, 1e-5);  // the curve ends at 0.5 progress
}

TEST_F(TweenTest, HandlesOfAFinishedEngineFindNothingInTheNext) {
  // The old handle must stay inactive even if the tween made after the kill takes over its slot,
  // or a call on it would reach someone else's tween.
  Tween stale = Tweens::Scale(Subject(), 2.0f, 1.0f);
  stale.Kill();
  engine.Step(kStep);
  Tween fresh = Tweens::Scale(Subject(), 3.0f, 1.0f);  // may take the same slot
  EXPECT_FALSE(stale.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(Tween().IsActive());
  Tween().Kill();  // an empty handle ignores everything
}

// A field named as a file names it is found through its type's table once, then written through the
// component's own setter every step (which keeps the field of view within its limits).
TEST_F(TweenTest, FieldTweenDrivesATabledFieldThroughItsSetter) {
  RegisterPhysicsTypes();
  auto* camera = object->AddComponent<Camera>();
  Tween tween = Tweens::Field(*object, "Camera.fieldOfView", glm::vec4(80), 1.0f).SetEase(Ease::Linear);
  ASSERT_TRUE(tween);
  Advance(0.5);
  // Half way from the camera's initial 60 to 80.
  EXPECT_NEAR(camera->FieldOfView(), 70, 1e-3);
  Advance(0.5);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 80);
  // The goal is far beyond what a camera accepts. The value passes through the setter, so the
  // field of view must stay under 180.
  Tweens::Field(*object, "Camera.fieldOfView", glm::vec4(500), 0.25f);
  Advance(0.25);
  EXPECT_LT(camera->FieldOfView(), 180);
}

TEST_F(TweenTest, FieldTweenOnAnUnknownOrAbsentFieldWarnsAndStartsNothing) {
  RegisterPhysicsTypes();
  struct Case {
    const char* name;
    const char* warning;
  };
  // The names fail for different reasons: a field the type does not animate, an unknown type, a
  // bare name without a type, and a good name on an object that lacks the component.
  const Case cases[] = {
      {"Camera.zoom", "names 'zoom', which Camera does not animate (it animates fieldOfView, backgroundColor)"},
      {"Periscope.depth", "names the unknown component type 'Periscope'"},
      {"fieldOfView", "names the unknown property 'fieldOfView'"},
      {"Camera.fieldOfView", "has no component to animate there"},  // the subject has no camera
  };
  for (const Case& c : cases) {
    // Made anew for each case, so a warning from an earlier name cannot satisfy a later check.
    LogCapture log;
    // The returned handle tests false when no tween was made, so callers can check the result
    // directly.
    EXPECT_FALSE(Tweens::Field(*object, c.name, glm::vec4(1), 1.0f)) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.name;
  }
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine::test
