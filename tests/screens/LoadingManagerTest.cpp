/*
 * Runs the loading manager against a hand-set SDK state, one frame at a time. SetUp registers both
 * scenes before it loads the loading scene, whose builder connects the manager's two callbacks to
 * fields of the fixture. Tests change those fields and step the engine, and the manager sees the
 * new values when it next asks. The game scene's builder only counts its runs, which exposes a
 * double load.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "screens/LoadingManager.h"

namespace {

// A loading scene whose SDK state the test sets by hand.
class LoadingManagerTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  bool ready = false;
  float readyProgress = 0;
  int gameBuilds = 0;
  engine::ui::Slider* bar = nullptr;
  LoadingManager* loading = nullptr;

  void SetUp() override {
    engine.Scenes().Register("Game", [this](engine::Scene&) { ++gameBuilds; });
    engine.Scenes().Register("Loading", [this](engine::Scene&) {
      engine::GameObject* root = engine::GameObject::Create("Loading");
      root->AddComponent<engine::ui::RectTransform>();
      bar = root->AddComponent<engine::ui::Slider>();
      loading = root->AddComponent<LoadingManager>();
      loading->LoadingBar = bar;
      loading->isSdkReady = [this] { return ready; };
      loading->sdkReadyProgress = [this] { return readyProgress; };
    });
    engine.Scenes().LoadScene("Loading");
  }
};

TEST_F(LoadingManagerTest, TheBarShowsHalfOfEachStageAndNeverMovesBack) {
  // The first stage fills half the bar: 0.5 * 0.6 = 0.3. The later 0.2 would give 0.1, which lies
  // behind the bar.
  readyProgress = 0.6f;
  engine.Step();
  EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
  readyProgress = 0.2f;
  engine.Step();
  EXPECT_FLOAT_EQ(bar->Value(), 0.3f);  // a lower value leaves the bar where it is

  ready = true;
  readyProgress = 1;
  engine.Step();
  ASSERT_NE(loading->m_loading, nullptr);
  float last = bar->Value();
  while (!loading->m_loading->IsDone()) {
    engine.Step();
    EXPECT_GE(bar->Value(), last);
    EXPECT_FLOAT_EQ(loading->progress, 0.5f + 0.5f * loading->m_loading->Progress());
    last = bar->Value();
  }
}

TEST_F(LoadingManagerTest, TheGameIsLoadedOnceAndTheLoaderLeavesASecondLater) {
  ready = true;
  // This reference turns false once the manager is destroyed, while the raw pointer would dangle.
  engine::Ref<LoadingManager> manager(loading);
  engine.StepUntil([&] { return gameBuilds > 0; }, 2.0);
  engine.StepFrames(30);
  EXPECT_EQ(gameBuilds, 1);
  EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Game");
  EXPECT_TRUE(manager);  // it survives the scene change...
  // The removal must fall between 30 and 70 frames after the game scene was built.
  engine.StepFrames(40);
  EXPECT_FALSE(manager);  // ...and goes one second after the load
  EXPECT_EQ(gameBuilds, 1);
}

}  // namespace
