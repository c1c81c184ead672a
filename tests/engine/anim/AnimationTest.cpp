/*
 * Plays short clips on a parent and child and checks poses, events and playing state after a
 * counted number of clock steps. Events call operations registered for the journal component on
 * the same object, and its lines show which were called, in what order and at what time. Tests may
 * add events or change wrap modes, but do so before they start the clip. Times are chosen so that
 * a clip's end or an event falls on a known step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// The clock steps in eighths of a second so times add up exactly.
constexpr double kDt = 0.125;

class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() {
    // Runs for each test; names that are already registered are skipped.
    EventJournal::RegisterOperations({"Mid", "End", "Begin"});
    child = GameObject::Create("child", &object->GetTransform());
    journal = object->AddComponent<EventJournal>();
    player = object->AddComponent<Animation>();
    // "move": the child goes from x 0 to x 10 in 1 s; "fade": scale 1 to 2 in 0.5 s.
    move.AddTrack(Track("child", AnimatedProperty::Position, {{0, 0}, {1, 10}}));
    move.AddEvent({0, "Begin", ""});
    move.AddEvent({0.5f, "Mid", "half"});
    move.AddEvent({1, "End", ""});
    grow.AddTrack(Track("", AnimatedProperty::Scale, {{0, 1}, {0.5f, 2}}));
    player->AddClip(&move);
    player->AddClip(&grow);
    // Each test starts its clips itself; automatic play has its own test with a separate object.
    player->SetPlayAutomatically(false);
  }
  // Writes one value to x, y and z and 1 to the fourth component, so the same helper serves
  // positions, scales and colours.
  static KeyframeTrack Track(const std::string& path, AnimatedProperty p, std::vector<std::pair<float, float>> keys) {
    KeyframeTrack track(path, p);
    for (auto [t, v] : keys) track.AddKey(t, glm::vec4(v, v, v, 1));
    return track;
  }
  float ChildX() const { return child->GetTransform().LocalPosition().x; }
  // Rounds to the nearest whole number of steps, so the real time can differ from the argument:
  // 0.6 becomes five steps or 0.625 s, and 0.3 becomes two steps or 0.25 s.
  void Run(double seconds) { engine.StepFrames(static_cast<int>(seconds / kDt + 0.5), kDt); }

  // Declared first because members are initialised in this order, and creating the object below
  // needs a running engine.
  Engine engine;
  GameObject* object = GameObject::Create("animated");
  GameObject* child = nullptr;
  EventJournal* journal = nullptr;
  Animation* player = nullptr;
  AnimationClip move{"move", 1};
  AnimationClip grow{"grow", 0.5f};
};

TEST_F(AnimationTest, PlayByNameRunsFromTheFirstFrameAndLeavesTheLastPose) {
  ASSERT_TRUE(player->Play("move"));
  Run(0.5);
  EXPECT_NEAR(ChildX(), 5, 1e-4);
  EXPECT_TRUE(player->IsPlaying("move"));
  // Five steps take the clip to 1.125 s, past its end, and the child keeps the last pose at 10.
  Run(0.6);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_NEAR(ChildX(), 10, 1e-4);
  ASSERT_TRUE(player->Play("move"));
  Run(0.25);
  EXPECT_NEAR(ChildX(), 2.5f, 1e-4);  // a second play starts over
}

TEST_F(AnimationTest, EventsCallTheirOperationOnceWhenThePlayheadPassesThem) {
  player->Play("move");
  Run(1.5);
  // The event at time 0 is stamped 0.125, because it is called in the first step after Play and
  // not by Play itself.
  EXPECT_THAT(journal->lines, ElementsAre("Begin@0.125", "Mid(half)@0.500", "End@1.000"));
}

TEST_F(AnimationTest, LoopingClipFiresItsEventsEveryPass) {
  move.SetWrapMode(WrapMode::Loop);
  // The player's state has a wrap mode of its own, so both the clip and the state are set.
  player->GetState("move")->SetWrapMode(WrapMode::Loop);
  player->Play("move");
  Run(2.05);
  // Sixteen steps make exactly 2 s. A step that reaches the end finishes the old pass before it
  // begins the next, so End and Begin share a time, in that order.
  EXPECT_THAT(journal->lines, ElementsAre("Begin@0.125", "Mid(half)@0.500", "End@1.000", "Begin@1.000",
                                          "Mid(half)@1.500", "End@2.000", "Begin@2.000"));
  EXPECT_TRUE(player->IsPlaying("move"));
}

TEST_F(AnimationTest, StopRewindsWithoutMovingTheObject) {
  player->Play("move");
  Run(0.25);
  player->Stop();
  Run(0.25);
  // Two steps brought x to 2.5. Stopping sets the state's time back to 0 but does not write the
  // first pose to the child.
  EXPECT_NEAR(ChildX(), 2.5f, 1e-4);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(player->GetState("move")->Time(), 0);
}

TEST_F(AnimationTest, PlayingAnotherClipStopsTheFirst) {
  player->Play("move");
  Run(0.25);
  player->Play("grow");
  // The first clip is stopped within the call, before any step, and the child stays where it was
  // at 2.5 while the other clip runs.
  EXPECT_FALSE(player->IsPlaying("move"));
  Run(0.625);
  EXPECT_NEAR(ChildX(), 2.5f, 1e-4);
  EXPECT_NEAR(object->GetTransform().LocalScale().x, 2, 1e-4);
}

TEST_F(AnimationTest, QueuedClipsStartWhenTheOnesBeforeHaveCompleted) {
  EXPECT_TRUE(player->PlayQueued("grow"));  // nothing plays: starts at once
  EXPECT_TRUE(player->PlayQueued("move"));
  EXPECT_TRUE(player->IsPlaying("grow"));
  EXPECT_FALSE(player->IsPlaying("move"));
  Run(0.5);
  // Four steps complete the first clip at 0.5 s, and the queued one starts in that same step. Nine
  // more cover its full second.
  EXPECT_TRUE(player->IsPlaying("move"));
  Run(1.1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_NEAR(ChildX(), 10, 1e-4);
  EXPECT_FALSE(player->PlayQueued("nothing"));
}

// A track is tied to its object when the clip starts: renaming the object afterwards does not
// lose it, which a look-up by path at every frame would.
TEST_F(AnimationTest, TracksAreBoundWhenTheClipStartsNotLookedUpEveryFrame) {
  ASSERT_TRUE(player->Play("move"));
  child->SetName("renamed");
  Run(0.5);
  EXPECT_NEAR(ChildX(), 5, 1e-4);
}

TEST_F(AnimationTest, AClipWithAMissingTargetWarnsOnceAndPlaysTheRest) {
  LogCapture log;
  AnimationClip mixed{"mixed", 0.5f};
  // Two of the three tracks cannot be bound: one names a missing child, the other needs a graphic.
  mixed.AddTrack(Track("nobody", AnimatedProperty::Position, {{0, 0}, {0.5f, 4}}));
  mixed.AddTrack(Track("child", AnimatedProperty::Color, {{0, 0}, {0.5f, 1}}));  // no graphic there
  mixed.AddTrack(Track("child", AnimatedProperty::Position, {{0, 0}, {0.5f, 4}}));
  player->AddClip(&mixed);
  ASSERT_TRUE(player->Play("mixed"));
  Run(0.5);
  ASSERT_TRUE(player->Play("mixed"));
  Run(0.5);
  EXPECT_NEAR(ChildX(), 4, 1e-4);
  // One warning covers both lost tracks, and playing the clip a second time does not repeat it.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Clip 'mixed' on 'animated' animates 2"));
}

TEST_F(AnimationTest, SamplingAStateOncePosesTheObjectAtItsTime) {
  AnimationState* state = player->GetState("move");
  // Sampling takes account of states that are enabled and have weight, so both are set before the
  // pose is written. No time passes: 0.25 s into the clip gives 2.5.
  player->SetEnabled(true);
  state->SetEnabled(true);
  state->SetWeight(1);
  state->SetTime(0.25f);
  player->Sample();
  state->SetEnabled(false);
  player->SetEnabled(false);
  EXPECT_NEAR(ChildX(), 2.5f, 1e-4);
  Run(0.5);
  EXPECT_NEAR(ChildX(), 2.5f, 1e-4);  // a disabled player does not advance
}

TEST_F(AnimationTest, AnEventThatStopsThePlayerEndsThePlayCleanly) {
  move.AddEvent({0.3f, "StopAll", ""});
  // The registration lasts beyond this test, so a repeated run must not register the name again.
  if (!Operations::IsRegistered("StopAll"))
    Operations::Register<EventJournal>("StopAll", [](EventJournal& j) { j.GetGameObject().GetComponent<Animation>()->Stop(); });
  player->Play("move");
  Run(1.0);
  EXPECT_FALSE(player->IsPlaying());
  // The event at 0.3 s is called in the third step, at 0.375 s. It stops the player from within
  // its own update, and the event at 0.5 s is never reached.
  EXPECT_THAT(journal->lines, ElementsAre("Begin@0.125"));  // nothing after the stop
}

TEST_F(AnimationTest, EventWithoutAReceiverIsReported) {
  move.AddEvent({0.2f, "Nobody", ""});
  LogCapture log;
  player->Play("move");
  // Two steps reach 0.25 s, just past the event at 0.2 s, whose name has no operation behind it.
  Run(0.3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nobody"));
}

TEST_F(AnimationTest, PlaysItsDefaultClipAutomatically) {
  GameObject* other = GameObject::Create("auto");
  auto* autoPlayer = other->AddComponent<Animation>();
  autoPlayer->AddClip(&grow);
  autoPlayer->SetClip(&grow);
  // A single step is enough: the player starts its default clip without a call to Play.
  engine.Step(kDt);
  EXPECT_TRUE(autoPlayer->IsPlaying("grow"));
}

}  // namespace
}  // namespace engine::test
