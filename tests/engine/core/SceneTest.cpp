/*
 * Checks how SceneManager loads, replaces and unloads scenes, at once or spread over frames, and
 * how scene files turn into objects. SceneTest registers three scenes built in code, each with one
 * root object that carries a HookRecorder, so the journal tells which scene was torn down.
 * SceneFileTest adds a scratch folder and a registered component type to read JSON scenes.
 * Asynchronous operations move on only while the engine is stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HookRecorder.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace engine::test {
namespace {

// Has no behaviour; it is there so that a scene file can name a type and the test can look for it.
class Marker : public Component {};

class SceneTest : public ::testing::Test {
 protected:
  // Must be declared before the engine: members are destroyed in reverse order, and OnDestroy
  // still writes here during the engine's teardown.
  std::vector<std::string> journal;
  Engine engine;
  SceneManager& scenes = engine.Scenes();

  void SetUp() override {
    // The builder runs when a scene is loaded, not here. It copies name, a pointer to a literal,
    // so it stays valid after the loop, and what Create makes while it runs belongs to the scene
    // being loaded.
    for (const char* name : {"Menu", "Game", "Panel"})
      scenes.Register(name, [this, name](Scene&) {
        GameObject::Create(std::string(name) + "Root")->AddComponent<HookRecorder>(&journal, name);
      });
  }
};

TEST_F(SceneTest, AsyncLoadReportsRisingProgressThenCompletesOnce) {
  std::vector<float> progress;
  int completed = 0;
  auto operation = scenes.LoadSceneAsync("Game", LoadSceneMode::Additive);
  ASSERT_NE(operation, nullptr);
  operation->OnCompleted([&] { ++completed; });
  while (!operation->IsDone()) {
    progress.push_back(operation->Progress());
    engine.Step();
    // A load that never finishes fails here after 20 frames instead of hanging the test.
    ASSERT_LT(progress.size(), 20u);
  }
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  // Progress stays at 0.9 or below until the operation is done; the last stretch is not seen from
  // outside.
  EXPECT_LE(progress.back(), 0.9f);
  EXPECT_EQ(completed, 1);
  ASSERT_NE(scenes.GetSceneByName("Game"), nullptr);
  EXPECT_NE(scenes.GetSceneByName("Game")->Find("GameRoot"), nullptr);
  // Further frames must not call the callback again.
  engine.StepFrames(3);
  EXPECT_EQ(completed, 1);
}

TEST_F(SceneTest, CompletionCallbackAddedAfterTheEndStillRuns) {
  auto operation = scenes.LoadSceneAsync("Game");
  engine.StepUntil([&] { return operation->IsDone(); }, 1.0);
  int completed = 0;
  // The operation is over, so the callback runs inside OnCompleted itself, without another step.
  operation->OnCompleted([&] { ++completed; });
  EXPECT_EQ(completed, 1);
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
  scenes.LoadScene("Menu");
  scenes.LoadScene("Panel", LoadSceneMode::Additive);
  GameObject* kept = GameObject::Create("Kept");
  GameObject::DontDestroyOnLoad(kept);
  Ref<GameObject> menuRoot(scenes.GetSceneByName("Menu")->Find("MenuRoot"));
  Ref<GameObject> keptRef(kept);

  // The default mode replaces: Menu and the additive Panel both go. The kept object survives in
  // the persistent scene, which SceneCount does not include.
  scenes.LoadScene("Game");
  engine.Step();

  EXPECT_EQ(scenes.SceneCount(), 1);
  EXPECT_EQ(scenes.ActiveScene()->Name(), "Game");
  EXPECT_FALSE(menuRoot);
  EXPECT_TRUE(keptRef);
  EXPECT_THAT(journal, ::testing::Contains("Menu.OnDestroy"));
  EXPECT_THAT(journal, ::testing::Contains("Panel.OnDestroy"));
}

TEST_F(SceneTest, AdditiveScenesUnloadAsynchronouslyAndLeaveTheOthers) {
  scenes.LoadScene("Game");
  scenes.LoadScene("Panel", LoadSceneMode::Additive);
  auto operation = scenes.UnloadSceneAsync("Panel");
  ASSERT_NE(operation, nullptr);
  engine.StepUntil([&] { return operation->IsDone(); }, 1.0);
  EXPECT_EQ(scenes.GetSceneByName("Panel"), nullptr);
  EXPECT_NE(scenes.GetSceneByName("Game"), nullptr);
  EXPECT_EQ(scenes.ActiveScene()->Name(), "Game");
  // A scene that is not loaded gives no operation to wait for, so callers have to check for null.
  EXPECT_EQ(scenes.UnloadSceneAsync("Panel"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
  LogCapture log;
  EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(scenes.LoadScene("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nowhere'"));
}

TEST_F(SceneTest, ActiveComponentsAreFoundAcrossLoadedScenes) {
  scenes.LoadScene("Game");
  scenes.LoadScene("Panel", LoadSceneMode::Additive);
  GameObject::DontDestroyOnLoad(GameObject::Create("Kept"));
  scenes.PersistentScene().RootObjects().front()->AddComponent<HookRecorder>(&journal, "Kept");
  // One recorder each in Game, in Panel and in the persistent scene.
  EXPECT_EQ(GameObject::FindObjectsOfType<HookRecorder>().size(), 3u);
}

class SceneFileTest : public SceneTest {
 protected:
  // The test's name is part of the path, so two tests do not write to the same scene.json.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("pop-scene-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    // Overriding hides the base version, so it has to be called for Menu, Game and Panel to be
    // registered.
    SceneTest::SetUp();
    std::filesystem::create_directories(dir);
    TypeRegistry::RegisterComponent<Marker>("Marker");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Each call overwrites the same file. The path is returned as text because it serves both to
  // register the scene and to search the log.
  std::string Write(const std::string& text) {
    const auto path = dir / "scene.json";
    std::ofstream(path) << text;
    return path.string();
  }
};

TEST_F(SceneFileTest, BuildsTheAuthoredHierarchy) {
  scenes.RegisterFile("Authored", Write(R"({"objects": [
      {"name": "Frame", "position": [1, 2, 3], "components": [{"type": "Marker"}],
       "children": [{"name": "Zone", "active": false}]}]})"));
  Scene* scene = scenes.LoadScene("Authored");
  ASSERT_NE(scene, nullptr);
  GameObject* frame = scene->Find("Frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(frame->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(frame->GetTransform().Position(), glm::vec3(1, 2, 3));
  // A slash leads from parent to child. Find also returns inactive objects, as Zone is.
  GameObject* zone = scene->Find("Frame/Zone");
  ASSERT_NE(zone, nullptr);
  EXPECT_FALSE(zone->ActiveSelf());
}

TEST_F(SceneFileTest, BrokenDefinitionsNameTheFileAndTheField) {
  const struct {
    const char* text;
    const char* fragment;
  } cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchThing"}]}]})", "NoSuchThing"},
      {R"({"objects": [{"name": "A", "position": [1, "two", 3]}]})", "position"},
      {R"({"objects": {"name": "A"}})", "objects"},
      {R"({"objects": [)", "not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh capture for each case, so that an error from the case before cannot satisfy the
    // checks.
    LogCapture log;
    const std::string path = Write(c.text);
    scenes.RegisterFile("Broken", path);
    // A faulty definition still gives a scene, be it an unknown type, a wrong value, an object in
    // place of the list or cut-off text. Callers cannot tell from the pointer; the log names file
    // and field.
    EXPECT_NE(scenes.LoadScene("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.fragment));
  }
}

}  // namespace
}  // namespace engine::test
