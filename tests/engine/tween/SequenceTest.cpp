/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays them with a
 * single playhead. Steps are mostly linear moves of the same object, so its position tells how far
 * the playhead has come. A journal of callback names pins down the order of events for the
 * sequence and the tweens it holds. The later tests cover kills, refused tweens, destroyed targets
 * and sequences that are empty or never started.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenTest {
 protected:
  // Gives only the end value. The start is read when the step begins, so chained calls carry on
  // from wherever X() is by then.
  Tween MoveX(float to, float duration) { return Tweens::LocalMoveAxis(Subject(), Axis::X, to, duration).SetEase(Ease::Linear); }
  float X() { return Subject().LocalPosition().x; }
};

TEST_F(SequenceTest, ChainedStepsStartWhereThePreviousEndedAndTakeTheRestOfTheFrame) {
  Tweens::NewSequence()
      .Append(Tweens::LocalMove(Subject(), {1, 0, 0}, 0.25f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMove(Subject(), {1, 2, 0}, 0.5f).SetEase(Ease::Linear));
  // The leftover 0.0625 s is an eighth of the second step, so y reaches 2 / 8 = 0.25 within the
  // same frame.
  engine.Step(0.3125);  // the first step ends 0.0625 s into the frame
  ExpectVec3Near(Subject().LocalPosition(), {1, 0.25f, 0});
  Advance(0.5);
  ExpectVec3Near(Subject().LocalPosition(), {1, 2, 0});
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, JoinInsertAndIntervalsPlaceStepsOnTheTimeline) {
  int endCalls = 0;
  // The resulting timeline: scale x 0 to 0.5, move y 0 to 0.25, scale z 0.25 to 0.5, the interval
  // and the joined move x 0.5 to 0.75, and the callback at 0.75. Join uses the start of the step
  // appended last, and Insert does not change where the next Append goes.
  Sequence s = Tweens::NewSequence()
                   .Append(Tweens::ScaleAxis(Subject(), Axis::X, 2, 0.5f).SetEase(Ease::Linear))
                   .Join(Tweens::LocalMoveAxis(Subject(), Axis::Y, 1, 0.25f).SetEase(Ease::Linear))
                   .AppendInterval(0.25f)
                   .Join(MoveX(1, 0.25f))  // joins the start of the interval
                   .Insert(0.25f, Tweens::ScaleAxis(Subject(), Axis::Z, 3, 0.25f).SetEase(Ease::Linear))
                   .AppendCallback([&] { ++endCalls; });
  EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
  Advance(0.25);
  ExpectVec3Near(Subject().LocalScale(), {1.5f, 1, 1});
  ExpectVec3Near(Subject().LocalPosition(), {0, 1, 0});
  // The playhead is now at 0.625, half way through the move along x, and both scales have ended.
  Advance(0.375);
  ExpectVec3Near(Subject().LocalScale(), {2, 1, 3});
  EXPECT_NEAR(X(), 0.5f, 1e-6);
  EXPECT_EQ(endCalls, 0);
  Advance(0.5);
  EXPECT_NEAR(X(), 1, 1e-6);
  EXPECT_EQ(endCalls, 1);
}

TEST_F(SequenceTest, CallbacksFireAsThePlayheadPassesThemAndKillsFollowCompletion) {
  CallbackJournal journal;
  Tween inner = MoveX(1, 0.25f);
  journal.Watch(inner, "t");
  // "middle" is added last but placed at 0.125, so it must fire by its time and not by the order
  // of the calls.
  Sequence s = Tweens::NewSequence()
                   .AppendCallback([&] { journal.lines.push_back("first"); })
                   .Append(inner)
                   .AppendCallback([&] { journal.lines.push_back("after"); })
                   .AppendInterval(0.25f)
                   .InsertCallback(0.125f, [&] { journal.lines.push_back("middle"); });
  journal.Watch(s, "s");
  Advance(0.125);
  EXPECT_THAT(journal.lines, ElementsAre("s.start", "first", "t.start", "middle"));
  Advance(0.5);
  // The inner tween completes at 0.25 but is not killed there. Its kill waits until the sequence
  // has completed, and comes just before the sequence's own.
  EXPECT_THAT(journal.lines, ElementsAre("s.start", "first", "t.start", "middle", "t.step", "t.complete", "after",
                                         "s.step", "s.complete", "t.kill", "s.kill"));
}

TEST_F(SequenceTest, TheSequenceEaseWarpsItsTimeCallbacksIncluded) {
  bool passedHalf = false;
  Tweens::NewSequence()
      .Append(MoveX(1, 1.0f))
      .InsertCallback(0.5f, [&] { passedHalf = true; })
      .SetEase(Ease::InQuad);
  Advance(0.5);
  // InQuad turns 0.5 into a playhead of 0.5² = 0.25, and the linear step then gives X = 0.25.
  EXPECT_NEAR(X(), 0.25f, 1e-5);
  Advance(0.125);  // warped playhead 0.39
  EXPECT_FALSE(passedHalf);
  Advance(0.125);  // warped playhead 0.5625
  EXPECT_TRUE(passedHalf);
}

TEST_F(SequenceTest, RestartLoopsRewindTheStepsAndRaiseTheirCallbacksAgain) {
  int firstCompletes = 0, marks = 0;
  Sequence s = Tweens::NewSequence()
                   .Append(MoveX(1, 0.25f).OnComplete([&] { ++firstCompletes; }))
                   .Append(MoveX(2, 0.25f))
                   .AppendCallback([&] { ++marks; })
                   .SetLoops(2);
  // One pass lasts 0.5 s, so this is 0.125 s into the second. The first step starts again from its
  // remembered 0 and gives 0.5; reading its start anew at X = 2 would give 1.5.
  Advance(0.625);
  EXPECT_NEAR(X(), 0.5f, 1e-6);  // the second pass runs the first step again from its start
  EXPECT_EQ(firstCompletes, 1);
  EXPECT_EQ(marks, 1);
  Advance(0.375);
  EXPECT_NEAR(X(), 2, 1e-6);
  EXPECT_EQ(firstCompletes, 2);
  EXPECT_EQ(marks, 2);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Tweens::NewSequence().Append(MoveX(1, 0.25f)).Append(MoveX(2, 0.25f)).SetLoops(2, LoopType::Yoyo);
  // 0.5 s forwards and 0.125 s back put the playhead at 0.375, half way through the step from 1 to
  // 2.
  Advance(0.625);
  EXPECT_NEAR(X(), 1.5f, 1e-6);
  Advance(0.375);
  EXPECT_NEAR(X(), 0, 1e-6);
}

TEST_F(SequenceTest, KillingASequenceKillsWhatItHoldsAndTheInnerTweensIgnoreTheirOwnKill) {
  CallbackJournal journal;
  Tween a = MoveX(1, 0.25f);
  Tween b = MoveX(2, 0.25f);
  journal.Watch(a, "a");
  journal.Watch(b, "b");
  Sequence s = Tweens::NewSequence().Append(a).Append(b);
  journal.Watch(s, "s");
  Advance(0.125);
  // A nested tween belongs to its sequence, so this call must leave it active and in place.
  a.Kill();
  EXPECT_TRUE(a.IsActive());
  EXPECT_TRUE(a.IsNested());
  Advance(0.125);
  EXPECT_NEAR(X(), 1, 1e-6);
  s.Kill();
  // Reaching 0.25 ends a and starts b in the same update. The sequence then kills what it holds in
  // the order it was appended, itself last, and raises no complete because this was a plain kill.
  EXPECT_THAT(journal.lines, ElementsAre("s.start", "a.start", "a.step", "a.complete", "b.start", "a.kill", "b.kill",
                                         "s.kill"));
  EXPECT_FALSE(a.IsActive());
  Advance(0.5);
  EXPECT_NEAR(X(), 1, 1e-6);
}

TEST_F(SequenceTest, KillCompleteRunsEveryStepToItsEnd) {
  CallbackJournal journal;
  Tween b = MoveX(3, 0.25f);
  journal.Watch(b, "b");
  Sequence s = Tweens::NewSequence().Append(MoveX(1, 0.25f)).AppendInterval(1).Append(b);
  journal.Watch(s, "s");
  // Works before the first update: the start callbacks are raised on the spot, the 1 s interval is
  // not waited for, and both moves run to their ends.
  s.Kill(true);
  EXPECT_NEAR(X(), 3, 1e-6);
  EXPECT_THAT(journal.lines,
              ElementsAre("s.start", "b.start", "b.step", "b.complete", "s.step", "s.complete", "b.kill", "s.kill"));
}

TEST_F(SequenceTest, InnerTimeScaleHasNoEffectButTheSequencesOwnDoes) {
  Tweens::NewSequence().Append(MoveX(1, 0.5f).SetTimeScale(10)).SetTimeScale(2);
  // The sequence's scale makes 0.125 s count as 0.25 s, half of the step. Had the inner scale of
  // 10 counted, X would already be 1.
  Advance(0.125);
  EXPECT_NEAR(X(), 0.5f, 1e-6);
}

TEST_F(SequenceTest, ADelayedSequenceReadsItsStartsAfterTheDelay) {
  Tweens::NewSequence().Append(MoveX(4, 0.5f)).SetDelay(0.25f);
  Advance(0.125);
  // The object is moved during the delay, so the step runs from 2 to 4. After 0.5 s in all it is
  // half way, at 3.
  Subject().SetLocalPosition({2, 0, 0});
  Advance(0.375);
  EXPECT_NEAR(X(), 3, 1e-6);
}

TEST_F(SequenceTest, NestedSequencesRunInPlace) {
  Sequence inner = Tweens::NewSequence().Append(MoveX(1, 0.25f)).Append(MoveX(2, 0.25f));
  Tweens::NewSequence().Append(inner).Append(MoveX(0, 0.25f));
  // The inner sequence fills the first 0.5 s of the outer one. At 0.375 it is half way from 1 to
  // 2, and at 0.625 the outer step is half way from 2 to 0.
  Advance(0.375);
  EXPECT_NEAR(X(), 1.5f, 1e-6);
  Advance(0.25);
  EXPECT_NEAR(X(), 1, 1e-6);
  // Holds whether the inner sequence has ended or is still held, and fails if it runs on its own.
  EXPECT_FALSE(inner.IsActive() && !inner.IsNested());
}

TEST_F(SequenceTest, AnEmptySequenceCompletesAtItsFirstUpdate) {
  CallbackJournal journal;
  Sequence s = Tweens::NewSequence();
  journal.Watch(s, "s");
  engine.Step(kStep);
  EXPECT_THAT(journal.lines, ElementsAre("s.start", "s.step", "s.complete", "s.kill"));
}

TEST_F(SequenceTest, RefusesTweensThatRunOrBelongElsewhereAndEndlessInnerLoopsPlayOnce) {
  LogCapture log;
  Tween running = Tweens::Scale(Subject(), 2.0f, 1.0f);
  engine.Step(kStep);
  Tween held = MoveX(1, 0.25f);
  Sequence first = Tweens::NewSequence().Append(held);
  // Three appends, three warnings: running has already started, held belongs to first, and the
  // endless tween is accepted but plays once. That last one alone makes up the duration of 0.25.
  Sequence second = Tweens::NewSequence().Append(running).Append(held).Append(Tweens::LocalMoveAxis(Subject(), Axis::Y, 1, 0.25f).SetLoops(-1));
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
  EXPECT_FLOAT_EQ(second.Duration(), 0.25f);
  EXPECT_FALSE(running.IsNested());
  engine.Step(kStep);
  first.Append(MoveX(5, 1));  // too late: it has started
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sequence Append ignored: the sequence has already started"));
  EXPECT_FLOAT_EQ(first.Duration(), 0.25f);
}

TEST_F(SequenceTest, AStepWhoseTargetIsDestroyedIsSkippedQuietly) {
  // The lost step has a target of its own, so Subject() lives on for the step that must still run
  // after it.
  GameObject* doomed = GameObject::Create("doomed");
  CallbackJournal journal;
  Tween lost = Tweens::LocalMoveAxis(doomed->GetTransform(), Axis::X, 1, 0.25f);
  journal.Watch(lost, "lost");
  bool done = false;
  Tweens::NewSequence().Append(lost).Append(MoveX(1, 0.25f)).OnComplete([&] { done = true; });
  GameObject::Destroy(doomed);  // gone at the end of the first frame
  Advance(0.5);
  EXPECT_TRUE(done);
  EXPECT_NEAR(X(), 1, 1e-6);
  EXPECT_THAT(journal.lines, ElementsAre("lost.start"));  // neither completed nor killed
}

TEST_F(SequenceTest, ASequenceMadeBeforeItsTweensCanBeKilledBeforeItsFirstUpdate) {
  // the sequence takes its list slot ahead of the tweens appended to it
  Sequence first = Tweens::NewSequence();
  first.Append(MoveX(1, 0.25f)).Append(MoveX(2, 0.25f));
  first.Kill();
  Tweens::NewSequence().Append(MoveX(3, 0.25f));
  Advance(0.25);
  EXPECT_NEAR(X(), 3, 1e-6);
  // The new sequence has ended by now, so a count of 0 also shows that the killed one and its two
  // tweens are gone from the list.
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine::test
