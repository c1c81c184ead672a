/*
 * Runs a tutorial controller and its two stages on a live engine, one frame at a time. Each test
 * calls Start to wire and activate the object, then sends taps and merge events and checks which
 * stage is initialised, the stage index and the stored preference. A tap ends stage one, stage two
 * waits for a merge event flagged as last, and one more tap stores the key and deactivates the
 * object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsService.h"
#include "gameplay/AnimatedTutorialStage.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/PlayerController.h"
#include "gameplay/TutorialController.h"

namespace {

using Tutorial::TutorialController;

// A tutorial object as the game scene has it: the controller over its two stages, started by
// activating it; taps are injected presses of the primary pointer.
class TutorialControllerTest : public ::testing::Test {
 protected:
  TutorialControllerTest() {
    // Preferences are kept in memory by this test's own engine, so a key stored by one test cannot
    // keep the tutorial away in the next.
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
    container = engine::GameObject::Create("Toy")->AddComponent<ContainerPopIt>();
  }

  TutorialController* Start() {
    engine::GameObject* root = engine::GameObject::Create("Tutorial");
    // The root stays inactive until the stage list is filled; activating it earlier could start
    // the controller with no stages.
    root->SetActive(false);
    first = engine::GameObject::Create("First", &root->GetTransform())->AddComponent<Tutorial::FirstTutorialStage>();
    second = engine::GameObject::Create("Second", &root->GetTransform())->AddComponent<Tutorial::SecondTutorialStage>();
    auto* controller = root->AddComponent<TutorialController>();
    controller->tutorialStages = {first, second};
    root->SetActive(true);
    engine.Step();
    return controller;
  }
  // Press and release fall in separate frames, so one tap costs two engine steps.
  void Tap() {
    engine::Input::Injector().PointerDown({100, 100});
    engine.Step();
    engine::Input::Injector().PointerUp({100, 100});
    engine.Step();
  }
  void Snap(bool last) { PlayerController::OnCompleteMerge.Raise(*container, last); }

  engine::Engine engine;
  ContainerPopIt* container = nullptr;
  Tutorial::FirstTutorialStage* first = nullptr;
  Tutorial::SecondTutorialStage* second = nullptr;
};

TEST_F(TutorialControllerTest, StageOneThenStageTwoAfterTheLastSnapThenDoneForGood) {
  TutorialController* controller = Start();
  EXPECT_TRUE(first->initialised);
  EXPECT_FALSE(second->initialised);
  Tap();
  // The index moves on with the tap, although stage two is not initialised until the last snap
  // arrives.
  EXPECT_EQ(controller->currentStage, 1);
  EXPECT_FALSE(first->Enabled());
  Snap(true);
  EXPECT_TRUE(second->initialised);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(TutorialController::CONST_TUTORIAL_KEY));
  Tap();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialController::CONST_TUTORIAL_KEY, 0), 1);
  EXPECT_FALSE(controller->GetGameObject().ActiveSelf());
}

TEST_F(TutorialControllerTest, ASnapThatIsNotTheLastDoesNotStartStageTwo) {
  Start();
  Tap();
  Snap(false);
  engine.Step();
  EXPECT_FALSE(second->initialised);
  Snap(true);
  EXPECT_TRUE(second->initialised);
}

TEST_F(TutorialControllerTest, TheStoredKeyWithAnyValueKeepsTheTutorialAway) {
  // The stored value is 0 on purpose: the presence of the key decides, not its value.
  engine::PlayerPrefs::SetInt(TutorialController::CONST_TUTORIAL_KEY, 0);
  TutorialController* controller = Start();
  EXPECT_FALSE(controller->GetGameObject().ActiveSelf());
  EXPECT_FALSE(first->initialised);
  Snap(true);
  EXPECT_FALSE(second->initialised);
}

TEST_F(TutorialControllerTest, QuittingBetweenTheStagesStartsAgainFromStageOne) {
  Start();
  Tap();
  // Destroying the parent of the first stage removes the controller and both stages, so first and
  // second must not be used until Start assigns them again.
  engine::GameObject::DestroyImmediate(&first->GetGameObject().GetTransform().Parent()->GetGameObject());
  engine.Step();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(TutorialController::CONST_TUTORIAL_KEY));
  TutorialController* again = Start();
  EXPECT_EQ(again->currentStage, 0);
  EXPECT_TRUE(first->initialised);
  Tap();
  Snap(true);  // heard once: the first run's listener went with it
  EXPECT_TRUE(second->initialised);
  EXPECT_EQ(again->currentStage, 1);
}

}  // namespace
