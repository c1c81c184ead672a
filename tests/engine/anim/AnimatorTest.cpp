/*
 * Steps an Animator through a two-state controller in 0.125 s frames and reads back its state, its
 * triggers and the object's scale. Both clips last 0.5 s, so a full pass takes four frames. The
 * transitions are taken while the engine steps, so each test sets a trigger first and looks for
 * the new state after the next step.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::test {
namespace {

// Idle loops; "Pop" (a trigger, from any state) plays Pop, which returns to Idle when it has run.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    pop.AddTrack(ScaleTrack(1, 2));
    idle.AddTrack(ScaleTrack(1, 1));
    const int idleState = controller.AddState("Idle", &idle);
    const int popState = controller.AddState("Pop", &pop);
    controller.AddTransition({AnimatorController::kAnyState, popState, Animator::StringToHash("Pop"), true, -1});
    // Needs no trigger: the exit time of 1 stands for one full pass of Pop, which is 0.5 s.
    controller.AddTransition({popState, idleState, 0, false, 1});
    animator = object->AddComponent<Animator>();
    animator->SetController(&controller);
  }
  static KeyframeTrack ScaleTrack(float from, float to) {
    KeyframeTrack track("", AnimatedProperty::Scale);
    track.AddKey(0, glm::vec4(from));
    track.AddKey(0.5f, glm::vec4(to));
    return track;
  }

  Engine engine;
  AnimationClip idle{"idle", 0.5f, WrapMode::Loop};
  AnimationClip pop{"pop", 0.5f, WrapMode::Once};
  AnimatorController controller;
  GameObject* object = GameObject::Create("toy");
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerNamesHashStablyOnce) {
  // Checked at compile time, so the hash must stay constexpr. Both expected values lie above the
  // int range and turn negative in the cast.
  static_assert(Animator::StringToHash("") == static_cast<int>(2166136261u));
  static_assert(Animator::StringToHash("a") == static_cast<int>(0xe40c292cu));
  EXPECT_NE(Animator::StringToHash("Show"), Animator::StringToHash("Hide"));
}

TEST_F(AnimatorTest, TriggerMovesToItsStateAndExitTimeBringsItBack) {
  engine.Step(0.125);
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetTrigger("Pop");
  engine.Step(0.125);
  EXPECT_TRUE(animator->IsInState("Pop"));
  EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Pop")));  // consumed
  engine.StepFrames(2, 0.125);
  // The step that entered Pop left it at time 0. Two more steps bring it to 0.25 s, halfway from
  // scale 1 to 2.
  EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.5f, 1e-4);
  EXPECT_TRUE(engine.StepUntil([&] { return animator->IsInState("Idle"); }, 1.0, 0.125));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
  AnimatorController strict;
  strict.AddState("Idle", &idle);
  strict.AddState("Pop", &pop);
  strict.AddTransition({0, 1, Animator::StringToHash("Pop"), true, 1});  // only at the end of an idle pass
  animator->SetController(&strict);
  engine.Step(0.125);
  animator->SetTrigger("Pop");
  engine.StepFrames(2, 0.125);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Pop")));
  // Fourth step: Idle reaches 0.5 s, its exit time, and only now may the waiting trigger be used.
  engine.Step(0.125);
  EXPECT_TRUE(animator->IsInState("Pop"));
  EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Pop")));
}

}  // namespace
}  // namespace engine::test
