/*
 * Runs coroutine tasks on the engine's TaskRunner and checks when they resume, how they end and
 * what happens to their frames. A task starts at once and goes on to its first wait; later steps
 * resume it when its Delay is due. It ends as succeeded, cancelled or faulted, and the handle can
 * still tell which after the frame is gone. Most tests count time on the frame clock, while the
 * last group gives the engine a manual real-time clock as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "AsyncProbe.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/TaskRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
// Lives in TaskStatus's own namespace, since GoogleTest finds PrintTo through the type's
// namespace.
void PrintTo(TaskStatus status, std::ostream* out) { *out << TaskStatusName(status); }
}  // namespace engine

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// The first note shows that the body started, the second that the wait ended normally. After a
// cancellation only the first is there, while the probe still counts the freed frame.
Task<> Wait(Journal* journal, int* destroyed, int ms, CancellationToken token, TimerClock clock = TimerClock::Frame) {
  FrameProbe probe(destroyed);
  journal->Note("wait " + std::to_string(ms));
  co_await Delay(ms, token, clock);
  journal->Note("waited " + std::to_string(ms));
}

Task<int> Answer(int ms, int value, CancellationToken token) {
  co_await Delay(ms, token);
  co_return value;
}

// Waits for its two parts one after the other, so their times add up: 100 ms, then 50 ms. It has
// no probe and doesn't count towards destroyed frames.
Task<int> Sum(Journal* journal, CancellationToken token) {
  const int a = co_await Answer(100, 2, token);
  const int b = co_await Answer(50, 3, token);
  journal->Note("sum " + std::to_string(a + b));
  co_return a + b;
}

// Throws after a wait, so the exception arises in an engine step and not in the call that creates
// the task.
Task<> Fails(int ms) {
  co_await Delay(ms);
  throw std::runtime_error("no crystals");
}

Task<> Recovers(Journal* journal) {
  try {
    co_await Fails(10);
  } catch (const std::exception& e) {
    journal->Note(std::string("caught ") + e.what());
  }
}

class TaskTest : public ::testing::Test {
 protected:
  Journal journal;
  int destroyed = 0;  // outlives the engine, whose teardown still ends frames
  Engine engine;
  CancellationTokenSource source;
  // The number of waits the runner still holds; zero after a cancellation shows that no timer was
  // left behind.
  size_t Pending() { return engine.Service<TaskRunner>().PendingCount(); }
};

struct DelayCase {
  const char* name;
  int ms;
  double dt;
  int frame;  // the frame whose Tasks step resumes the task
};
void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class DelayTest : public TaskTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, ResumesInTheFirstFrameAtWhichTheClockHasMovedOnEnough) {
  const DelayCase& c = GetParam();
  Task<> task = Wait(&journal, &destroyed, c.ms, {});
  // The limit of 200 steps turns a task that never ends into a failed check rather than a hang.
  for (int i = 0; i < 200 && !task.IsCompleted(); ++i) engine.Step(c.dt);
  EXPECT_THAT(journal.lines, ElementsAre("wait " + std::to_string(c.ms) + "@0",
                                         "waited " + std::to_string(c.ms) + "@" + std::to_string(c.frame)));
  EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
  // The frame goes when the task completes, although the handle is still alive.
  EXPECT_EQ(destroyed, 1);
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayTest,
                         ::testing::Values(DelayCase{"ZeroYieldsOneFrame", 0, 0.1, 1},
                                           DelayCase{"TenMsPollAtSixtyFps", 10, 1.0 / 60, 1},
                                           DelayCase{"HundredMsInTenMsFrames", 100, 0.01, 10},
                                           DelayCase{"OneSecondAtSixtyFps", 1000, 1.0 / 60, 60},
                                           DelayCase{"LongFrameCoversIt", 500, 2.0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskTest, WallClockTimersIgnoreTheGameTimeScale) {
  // Game time stands still, yet two steps of 0.1 s complete the 200 ms delay: task timers count
  // unscaled frame time.
  Time::SetTimeScale(0);
  Task<> task = Wait(&journal, &destroyed, 200, {});
  engine.StepFrames(2, 0.1);
  EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(TaskTest, AwaitedTasksHandTheirValuesOver) {
  Task<int> sum = Sum(&journal, {});
  // Two steps end the first part, 100 ms. The second part starts only then and takes one more step
  // of 50 ms, so the sum comes in frame 3.
  engine.StepFrames(2, 0.05);
  EXPECT_EQ(sum.Status(), TaskStatus::Running);
  engine.Step(0.05);
  ASSERT_NE(sum.Result(), nullptr);
  EXPECT_EQ(*sum.Result(), 5);
  EXPECT_THAT(journal.lines, ElementsAre("sum 5@3"));
}

TEST_F(TaskTest, CancellingEndsTheWaitAtOnceWithoutResumingTheTask) {
  Task<> task = Wait(&journal, &destroyed, 500, source.Token());
  engine.Step(0.1);
  // Cancel does the whole cleanup before it returns: the checks below run without another step.
  // The ten steps after them last longer than the delay and show that nothing resumes late.
  source.Cancel();
  EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(destroyed, 1) << "the frame and its locals go at once";
  EXPECT_EQ(Pending(), 0u);
  engine.StepFrames(10, 0.1);
  EXPECT_THAT(journal.lines, ElementsAre("wait 500@0"));
}

TEST_F(TaskTest, CancellationReachesEveryTaskAwaitingTheCancelledOne) {
  Task<int> sum = Sum(&journal, source.Token());
  engine.Step(0.1);
  // The first part is over by now, so the cancel meets the second one in mid-wait and has to pass
  // from there up to Sum.
  engine.Step(0.01);
  source.Cancel();
  EXPECT_EQ(sum.Status(), TaskStatus::Cancelled);
  // A cancelled task has no value, so Result gives null.
  EXPECT_EQ(sum.Result(), nullptr);
  EXPECT_EQ(Pending(), 0u);
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(TaskTest, AlreadyCancelledTokenEndsTheTaskAtItsFirstWait) {
  source.Cancel();
  // The body still runs up to its Delay, which is why the first note is there. The task is already
  // cancelled when this call returns.
  Task<> task = Wait(&journal, &destroyed, 100, source.Token());
  EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(destroyed, 1);
  EXPECT_THAT(journal.lines, ElementsAre("wait 100@0"));
}

Task<> BuildsList(Journal* journal, CancellationToken token) {
  for (int i = 0; i < 5; ++i) {
    co_await ExitIfCancelled(token);
    journal->Note("item " + std::to_string(i));
    // Takes no token on purpose of the loop's check: a cancel doesn't cut this wait short and is
    // seen only at the top of the next round.
    co_await Delay(10);
  }
}

TEST_F(TaskTest, ExitIfCancelledStopsALoopBetweenSteps) {
  Task<> task = BuildsList(&journal, source.Token());
  engine.Step(0.01);
  source.Cancel();  // the timer itself runs on: only the check in the loop sees the cancel
  engine.StepFrames(3, 0.01);
  EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
  EXPECT_THAT(journal.lines, ElementsAre("item 0@0", "item 1@1"));
}

TEST_F(TaskTest, FaultReachesTheAwaitingTaskAsAnException) {
  LogCapture log;
  Task<> task = Recovers(&journal);
  engine.Step(0.01);
  EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
  EXPECT_THAT(journal.lines, ElementsAre("caught no crystals@1"));
  // The awaiting task has caught the fault, so it counts as handled and isn't logged.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TaskTest, FaultOfAForgottenTaskIsLoggedAndTheLoopRunsOn) {
  LogCapture log;
  // Nobody holds a handle that could read this fault, so the log is the only place it can appear.
  Fails(10).Forget();
  Task<> other = Wait(&journal, &destroyed, 20, {});
  engine.StepFrames(2, 0.01);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Task failed: no crystals"));
  EXPECT_EQ(other.Status(), TaskStatus::Succeeded);
}

TEST_F(TaskTest, FaultReadThroughTheHandleIsNotLogged) {
  LogCapture log;
  {
    Task<> task = Fails(10);
    engine.Step(0.01);
    ASSERT_EQ(task.Status(), TaskStatus::Faulted);
    // Reading the error marks the fault as dealt with. The handle is dropped at the end of this
    // block, so a report made at that point would still reach the count below.
    EXPECT_NE(task.Error(), nullptr);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TaskTest, DroppedHandleLetsTheTaskRunOn) {
  { Task<> dropped = Wait(&journal, &destroyed, 10, {}); }
  engine.Step(0.01);
  EXPECT_THAT(journal.lines, ElementsAre("wait 10@0", "waited 10@1"));
}

Task<> Repeats(Journal* journal, int* count, CancellationToken token) {
  while (true) {
    // Counted before the wait, so the value is one ahead of the number of resumes: one at the
    // start and one in each of three frames make 4.
    ++*count;
    co_await Delay(0, token);
    journal->Note("again");
  }
}

TEST_F(TaskTest, ZeroDelayLoopAdvancesOncePerFrame) {
  int count = 0;
  // If a zero delay went on at once, this endless loop would never return to the test.
  Repeats(&journal, &count, source.Token()).Forget();
  engine.StepFrames(3);
  EXPECT_EQ(count, 4);
  source.Cancel();
}

Task<> CancelsOthersWhileResumed(CancellationTokenSource* other) {
  co_await Delay(10);
  other->Cancel();
}

TEST_F(TaskTest, TaskResumedInAStepMayCancelAnotherDueInTheSameStep) {
  // Started first and due in the same step as the victim. The runner must therefore cope with a
  // wait being removed while it is resuming the tasks that are due.
  CancelsOthersWhileResumed(&source).Forget();
  Task<> victim = Wait(&journal, &destroyed, 10, source.Token());
  engine.Step(0.02);
  EXPECT_EQ(victim.Status(), TaskStatus::Cancelled);
  EXPECT_THAT(journal.lines, ElementsAre("wait 10@0"));
}

TEST(TaskTeardownTest, EngineTeardownCancelsPendingTasksAndFreesTheirFrames) {
  Journal journal;
  int destroyed = 0;
  // Declared outside the engine's scope, to show that a handle may outlive the engine and still
  // report its status.
  Task<> waiting;
  Task<int> chain;
  {
    Engine engine;
    waiting = Wait(&journal, &destroyed, 1000, {});
    chain = Sum(&journal, {});
    Wait(&journal, &destroyed, 1000, {}).Forget();
    engine.Step(0.1);
  }
  // The two Wait frames, one of them without a handle. Sum has no probe, so its end shows only in
  // its status.
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(waiting.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(chain.Status(), TaskStatus::Cancelled);
}

struct RealTimeTest : ::testing::Test {
  // Members are initialised in the order of their declaration, so the reference is bound before
  // the clock is moved into the engine. Reach the clock through the reference, which is valid as
  // long as the engine lives.
  RealTimeTest() : realTime(std::make_unique<ManualClock>()), real(*realTime), engine(std::make_unique<ManualClock>(), std::move(realTime)) {}
  std::unique_ptr<ManualClock> realTime;
  ManualClock& real;
  Engine engine;
  Journal journal;
  int destroyed = 0;
};

// A headless run steps frames far faster than real time passes: a wait on something outside the game
// follows real time, and holds the engine to it while it waits.
TEST_F(RealTimeTest, RealTimeDelaysCountRealTimeNotFramesAndHoldTheEngineWhileTheyWait) {
  EXPECT_FALSE(engine.IsWaitingOnRealTime());
  Task<> task = Wait(&journal, &destroyed, 100, {}, TimerClock::Real);
  EXPECT_TRUE(engine.IsWaitingOnRealTime());
  engine.StepFrames(600);  // ten seconds of frames in no real time at all
  EXPECT_FALSE(task.IsCompleted());
  // Just short of the 100 ms. Moving the clock completes nothing by itself; the task goes on in
  // the step after it, here frame 602 after 600 + 1 + 1 steps.
  real.Advance(0.099);
  engine.Step();
  EXPECT_FALSE(task.IsCompleted());
  real.Advance(0.001);
  engine.Step();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_THAT(journal.lines, ElementsAre("wait 100@0", "waited 100@602"));
  EXPECT_FALSE(engine.IsWaitingOnRealTime());
}

// The game's own waits (the pause after a level, a panel's poll) follow the frame clock, so a headless
// game passes them as fast as it steps frames and is never held to real time by them.
TEST_F(RealTimeTest, FrameClockDelaysIgnoreRealTimeAndNeverHoldTheEngine) {
  Task<> task = Wait(&journal, &destroyed, 1200, {});
  EXPECT_FALSE(engine.IsWaitingOnRealTime());
  // 71 frames of 1/60 s are about 1.183 s, just short of the 1.2 s delay.
  engine.StepFrames(71);
  EXPECT_FALSE(task.IsCompleted());
  engine.Step();  // 72 frames of 1/60 s: 1.2 s of the frame clock, still no real time at all
  EXPECT_TRUE(task.IsCompleted());
}

// A real-time wait beside frame-clock waits keeps the hold until it, not the others, is over.
TEST_F(RealTimeTest, TheHoldLastsAsLongAsTheRealTimeWait) {
  Task<> frameWait = Wait(&journal, &destroyed, 10, {});
  Task<> realWait = Wait(&journal, &destroyed, 10, {}, TimerClock::Real);
  // About 33 ms of frame time, enough for the first wait, while the real-time clock hasn't moved
  // at all.
  engine.StepFrames(2);
  EXPECT_TRUE(frameWait.IsCompleted());
  EXPECT_TRUE(engine.IsWaitingOnRealTime());
  real.Advance(0.010);
  engine.Step();
  EXPECT_TRUE(realWait.IsCompleted());
  EXPECT_FALSE(engine.IsWaitingOnRealTime());
}

}  // namespace
}  // namespace engine::test
