/*
 * Runs coroutine routines on a component and checks in which frame they go on and what ends them.
 * StartRoutine runs a body at once up to its first wait, and the engine's steps resume it from
 * there. The bodies write "step@frame" lines to a journal, which shows order and timing, and a
 * FrameProbe in the frame counts how often frames are freed. The tests cover the kinds of wait,
 * owners that stop running, nested and joined routines, exceptions and engine teardown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "AsyncProbe.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Calls makeWait only after the first note, from inside the routine, so the wait is nested in this
// one and "after" shows the frame in which it handed back.
Routine NoteAround(Journal* journal, std::function<Routine()> makeWait) {
  journal->Note("before");
  co_await makeWait();
  journal->Note("after");
}

// These wrap one wait each. Whatever the body needs is a parameter, which a coroutine copies into
// its frame; the captures of a coroutine lambda would stay behind in the lambda object.
Routine WaitSecondsBody(double seconds) { co_await WaitSeconds(seconds); }
Routine WaitUnscaledBody(double seconds) { co_await WaitSecondsUnscaled(seconds); }
Routine NextFrameBody() { co_await NextFrame(); }
Routine WaitUntilBody(const bool* flag) { co_await WaitUntil([flag] { return *flag; }); }

// Never returns, so its probe counts only when something outside destroys the frame: a stop, its
// owner or the engine's teardown.
Routine Ticker(Journal* journal, int* destroyed, double every) {
  FrameProbe probe(destroyed);
  for (int i = 0;; ++i) {
    journal->Note("tick" + std::to_string(i));
    co_await WaitSeconds(every);
  }
}

class RoutineTest : public ::testing::Test {
 protected:
  Journal journal;
  int destroyed = 0;  // outlives the engine, whose teardown still ends frames
  // Comes before the object and its host, which are created in it, and after the journal that
  // running routines write to.
  Engine engine;
  GameObject* object = GameObject::Create("host");
  RoutineHost* host = object->AddComponent<RoutineHost>();
  RoutineRunner& runner = engine.Service<RoutineRunner>();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerInterval) {
  StartRoutine(*host, Ticker(&journal, &destroyed, 0.05));
  EXPECT_THAT(journal.lines, ElementsAre("tick0@0"));
  // Each step is exactly one interval long, so every frame brings one tick and none is skipped or
  // doubled.
  engine.StepFrames(3, 0.05);
  EXPECT_THAT(journal.lines, ElementsAre("tick0@0", "tick1@1", "tick2@2", "tick3@3"));
}

struct WaitCase {
  const char* name;
  double dt;
  float timeScale;
  std::function<Routine(const bool* flag)> wait;
  int flagFrame;   // the frame whose step raises the flag (-1: never)
  int afterFrame;  // the frame in which the routine goes on
};
// GoogleTest calls this to print the parameter in its messages; without it the struct would be
// shown as raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheExpectedFrame) {
  const WaitCase& c = GetParam();
  bool flag = false;
  Time::SetTimeScale(c.timeScale);
  // The lambda refers to locals of this test, which is fine because the loop below finishes within
  // their lifetime.
  StartRoutine(*host, NoteAround(&journal, [&] { return c.wait(&flag); }));
  // The limit of 100 frames makes a wait that never ends fail the check below instead of hanging
  // the run.
  for (int frame = 1; frame <= 100 && journal.lines.size() < 2; ++frame) {
    // Raised before the step, so the predicate can see it in that same frame: flag frame 4 gives
    // after frame 4.
    if (frame == c.flagFrame) flag = true;
    engine.Step(c.dt);
  }
  EXPECT_THAT(journal.lines, ElementsAre("before@0", "after@" + std::to_string(c.afterFrame)));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"NextFrame", 0.1, 1, [](const bool*) { return NextFrameBody(); }, -1, 1},
        WaitCase{"HalfSecond", 0.1, 1, [](const bool*) { return WaitSecondsBody(0.5); }, -1, 5},
        WaitCase{"OneSecondAtSixtyFps", 1.0 / 60, 1, [](const bool*) { return WaitSecondsBody(1.0); }, -1, 60},
        WaitCase{"ZeroSecondsIsOneFrame", 0.1, 1, [](const bool*) { return WaitSecondsBody(0); }, -1, 1},
        WaitCase{"GameTimeFollowsTheScale", 0.1, 0.5f, [](const bool*) { return WaitSecondsBody(0.5); }, -1, 10},
        WaitCase{"UnscaledIgnoresTheScale", 0.1, 0, [](const bool*) { return WaitUnscaledBody(0.3); }, -1, 3},
        WaitCase{"UntilPredicate", 0.1, 1, [](const bool* f) { return WaitUntilBody(f); }, 4, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Every way an owner can stop running: each ends the routine at once, and for good.
struct OwnerCase {
  const char* name;
  std::function<void(GameObject& object, RoutineHost& host)> stop;
  // Undoes the stop, to show that the routine stays ended when the owner runs again. Null where
  // the owner has been destroyed.
  std::function<void(GameObject& object, RoutineHost& host)> restore;
};
void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class RoutineOwnerTest : public RoutineTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(RoutineOwnerTest, OwnerThatStopsRunningEndsItsRoutinesForGood) {
  const OwnerCase& c = GetParam();
  // The owner sits on a child object so that a case can stop it through its parent.
  GameObject* child = GameObject::Create("child", &object->GetTransform());
  auto* owner = child->AddComponent<RoutineHost>();
  RoutineHandle routine = StartRoutine(*owner, Ticker(&journal, &destroyed, 0.1));
  engine.Step(0.1);
  c.stop(*child, *owner);
  EXPECT_EQ(destroyed, 1) << "the frame goes while the owner is still whole";
  EXPECT_FALSE(routine.IsRunning());
  // After a destroying stop, child and owner point to freed objects, so those cases must not get
  // here with a restore.
  if (c.restore) c.restore(*child, *owner);
  engine.StepFrames(5, 0.1);
  EXPECT_THAT(journal.lines, ElementsAre("tick0@0", "tick1@1"));
}

INSTANTIATE_TEST_SUITE_P(
    Owners, RoutineOwnerTest,
    ::testing::Values(
        OwnerCase{"ComponentDisabled", [](GameObject&, RoutineHost& h) { h.SetEnabled(false); },
                  [](GameObject&, RoutineHost& h) { h.SetEnabled(true); }},
        OwnerCase{"ObjectDeactivated", [](GameObject& o, RoutineHost&) { o.SetActive(false); },
                  [](GameObject& o, RoutineHost&) { o.SetActive(true); }},
        OwnerCase{"ParentDeactivated",
                  [](GameObject& o, RoutineHost&) { o.ParentObject()->SetActive(false); },
                  [](GameObject& o, RoutineHost&) { o.ParentObject()->SetActive(true); }},
        OwnerCase{"ComponentDestroyed",
                  [](GameObject&, RoutineHost& h) {
                    GameObject::Destroy(&h);
                    // Carries out the destruction now, because the test checks the frame count
                    // right after the stop, without a step in between.
                    Engine::Current().FlushDestroyed();
                  },
                  nullptr},
        OwnerCase{"ObjectDestroyed",
                  [](GameObject& o, RoutineHost&) {
                    GameObject::Destroy(&o);
                    Engine::Current().FlushDestroyed();
                  },
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StopsOneRoutineOrAllOfAnOwner) {
  RoutineHandle first = StartRoutine(*host, Ticker(&journal, &destroyed, 0.1));
  RoutineHandle second = StartRoutine(*host, Ticker(&journal, &destroyed, 0.1));
  // The count for one owner; without an argument, RunningCount covers all owners.
  EXPECT_EQ(runner.RunningCount(*host), 2u);
  first.Stop();
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(second.IsRunning());
  StopAllRoutines(*host);
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(runner.RunningCount(), 0u);
  first.Stop();  // stopping again does nothing
  EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
  LogCapture log;
  object->SetActive(false);
  RoutineHandle routine = StartRoutine(*host, Ticker(&journal, &destroyed, 0.1));
  // An empty handle. The body hasn't run even up to its first wait, as the empty journal shows.
  EXPECT_FALSE(routine);
  EXPECT_TRUE(journal.lines.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Routine not started: \"host\" is inactive"));
}

Routine Child(Journal* journal, int* destroyed) {
  FrameProbe probe(destroyed);
  journal->Note("child start");
  co_await WaitSeconds(0.2);
  journal->Note("child end");
}

Routine Parent(Journal* journal, int* destroyed) {
  FrameProbe probe(destroyed);
  // Awaiting a Routine runs it nested under the same owner: the parent sleeps until the child
  // ends.
  co_await Child(journal, destroyed);
  journal->Note("parent goes on");
  co_await WaitSeconds(0.1);
  journal->Note("parent end");
}

TEST_F(RoutineTest, NestedRoutineHandsBackToItsParentInTheFrameItEnds) {
  StartRoutine(*host, Parent(&journal, &destroyed));
  // The child's 0.2 s end in frame 2, and the parent goes on in that same frame. Its own 0.1 s
  // therefore start there and end in frame 3.
  engine.StepFrames(4, 0.1);
  EXPECT_THAT(journal.lines, ElementsAre("child start@0", "child end@2", "parent goes on@2", "parent end@3"));
  EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, StoppingAParentStopsItsNestedChild) {
  RoutineHandle parent = StartRoutine(*host, Parent(&journal, &destroyed));
  // A nested child counts as a running routine of its own.
  EXPECT_EQ(runner.RunningCount(), 2u);
  parent.Stop();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(runner.RunningCount(), 0u);
  engine.StepFrames(4, 0.1);
  EXPECT_THAT(journal.lines, ElementsAre("child start@0"));
}

// Waits on a handle, not on a nested routine, so the other routine keeps its own owner and
// lifetime.
Routine Joiner(Journal* journal, RoutineHandle other) {
  co_await other;
  journal->Note("joined");
}

TEST_F(RoutineTest, WaitsForARoutineOfAnotherOwnerToFinishOrStop) {
  auto* other = GameObject::Create("other")->AddComponent<RoutineHost>();
  RoutineHandle finishing = StartRoutine(*other, Child(&journal, &destroyed));
  StartRoutine(*host, Joiner(&journal, finishing));
  // The child ends in frame 2 and its joiner goes on in the same frame. The third step only moves
  // the count on to frame 3.
  engine.StepFrames(3, 0.1);
  RoutineHandle endless = StartRoutine(*other, Ticker(&journal, &destroyed, 1));
  StartRoutine(*host, Joiner(&journal, endless));
  engine.Step(0.1);
  // Stops the endless routine in frame 4, between two steps. The joiner isn't resumed from inside
  // this call but in the next step, hence "joined@5".
  other->SetEnabled(false);
  engine.Step(0.1);
  EXPECT_THAT(journal.lines,
              ElementsAre("child start@0", "child end@2", "joined@2", "tick0@3", "joined@5"));
}

Routine DisablesItsOwner(Journal* journal, int* destroyed, RoutineHost* owner) {
  FrameProbe probe(destroyed);
  co_await NextFrame();
  // A running body can't have its frame destroyed under it, so the stop takes effect at the next
  // co_await: the note after this line is still written, the one after the wait is not.
  owner->SetEnabled(false);
  journal->Note("still running until the next wait");
  co_await NextFrame();
  journal->Note("never");
}

TEST_F(RoutineTest, RoutineThatDisablesItsOwnerEndsAtItsNextWait) {
  StartRoutine(*host, DisablesItsOwner(&journal, &destroyed, host));
  engine.StepFrames(3);
  EXPECT_THAT(journal.lines, ElementsAre("still running until the next wait@1"));
  EXPECT_EQ(destroyed, 1);
}

Routine ChildDisablingTheOwner(int* destroyed, RoutineHost* owner) {
  FrameProbe probe(destroyed);
  // Runs before the child's first wait, so the owner goes inactive while StartRoutine is still on
  // the stack.
  owner->GetGameObject().SetActive(false);
  co_await NextFrame();
}

Routine ParentOfADisablingChild(Journal* journal, int* destroyed, RoutineHost* owner) {
  FrameProbe probe(destroyed);
  co_await ChildDisablingTheOwner(destroyed, owner);
  journal->Note("never");
}

TEST_F(RoutineTest, NestedChildThatDisablesTheOwnerAtOnceEndsBoth) {
  StartRoutine(*host, ParentOfADisablingChild(&journal, &destroyed, host));
  // Checked without a step: both frames are already gone when StartRoutine returns.
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(runner.RunningCount(), 0u);
  object->SetActive(true);
  engine.StepFrames(2);
  EXPECT_TRUE(journal.lines.empty());
}

Routine Throws(Journal* journal) {
  // The wait puts the throw into an engine step, so the exception meets the runner and not the
  // caller of StartRoutine.
  co_await NextFrame();
  throw std::runtime_error("bubble lost");
  journal->Note("never");
}

TEST_F(RoutineTest, ExceptionIsLoggedAndOtherRoutinesRunOn) {
  LogCapture log;
  StartRoutine(*host, Throws(&journal));
  StartRoutine(*host, Ticker(&journal, &destroyed, 0.1));
  // The ticker still ticks in frame 1, the frame in which the other routine fails.
  engine.StepFrames(2, 0.1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine on \"host\" failed: bubble lost"));
  EXPECT_THAT(journal.lines, ElementsAre("tick0@0", "tick1@1", "tick2@2"));
  EXPECT_EQ(runner.RunningCount(), 1u);
}

Routine WaitOnThrowingPredicate() {
  // The exception comes from the runner's check of the predicate, not from the routine's own body.
  co_await WaitUntil([]() -> bool { throw std::runtime_error("no toy"); });
}

TEST_F(RoutineTest, ThrowingPredicateEndsItsRoutine) {
  LogCapture log;
  StartRoutine(*host, NoteAround(&journal, [] { return WaitOnThrowingPredicate(); }));
  engine.Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine on \"host\" failed: no toy"));
  EXPECT_EQ(runner.RunningCount(), 0u) << "a failing nested child takes its parent with it";
  EXPECT_THAT(journal.lines, ElementsAre("before@0"));
}

TEST(RoutineTeardownTest, EngineTeardownEndsPendingRoutinesOnEveryScene) {
  Journal journal;
  // Kept outside the engine's scope, because the engine's destructor is what raises the count.
  int destroyed = 0;
  {
    Engine engine;
    auto* kept = GameObject::Create("kept")->AddComponent<RoutineHost>();
    GameObject::DontDestroyOnLoad(&kept->GetGameObject());
    StartRoutine(*kept, Ticker(&journal, &destroyed, 1));
    StartRoutine(*GameObject::Create("plain")->AddComponent<RoutineHost>(), Parent(&journal, &destroyed));
    engine.Step();
  }
  // The kept object's ticker, the parent and its nested child, which is still in its 0.2 s wait.
  EXPECT_EQ(destroyed, 3);
}

}  // namespace
}  // namespace engine::test
