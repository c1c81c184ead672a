/*
 * Drives a live engine frame by frame and checks which component hooks run, when and in what
 * order. Recorder components write "tag.Hook" lines into a journal shared through the fixture, and
 * the tests compare that journal, or counters kept by small probe components, with the expected
 * sequence. Work done inside a call (waking, enabling, disabling) shows up at once, while
 * starting, updating and final destruction need a Step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class LifecycleTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  HookRecorder* Add(GameObject* object, const std::string& tag) {
    return object->AddComponent<HookRecorder>(&journal, tag);
  }
  // Drops journal lines for other hooks and keeps the rest in order. The dot is part of the match:
  // "a.LateUpdate" ends with "Update" but not with ".Update", so it is not taken for an update.
  void KeepOnly(const std::vector<std::string>& hooks) {
    std::vector<std::string> kept;
    for (const auto& line : journal)
      for (const auto& hook : hooks)
        if (line.ends_with("." + hook)) kept.push_back(line);
    journal = kept;
  }
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossTheLifeOfAComponent) {
  GameObject* object = GameObject::Create("a");
  Add(object, "a");
  engine.Step();
  object->SetActive(false);
  // The object is already inactive here, so destruction adds OnDestroy without a second OnDisable.
  GameObject::Destroy(object);
  engine.Step();
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                                   "a.OnDestroy"));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesOnlyWhenActivated) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", &parent->GetTransform());
  Add(child, "child");
  engine.Step();
  EXPECT_TRUE(journal.empty());
  // Activating the parent wakes the child inside this call. Start is absent below because no frame
  // follows.
  parent->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("child.Awake", "child.OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotUpdated) {
  GameObject* object = GameObject::Create("a");
  HookRecorder* recorder = Add(object, "a");
  // Disabled before its first frame, the component gets no Start either, although two frames run.
  recorder->SetEnabled(false);
  engine.StepFrames(2);
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
  EXPECT_EQ(recorder->updates, 0);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesTheWholeSubtreeOnce) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->GetTransform());
  Add(parent, "parent");
  HookRecorder* childRecorder = Add(child, "child");
  childRecorder->SetEnabled(false);
  childRecorder->SetEnabled(true);
  // Discards the hooks from setup and from the off-on toggle, so what remains comes from the
  // deactivation alone.
  journal.clear();
  parent->SetActive(false);
  // The second call changes nothing and must not log another OnDisable. The child keeps its own
  // active flag; it is inactive only through its parent.
  parent->SetActive(false);
  EXPECT_THAT(journal, ElementsAre("parent.OnDisable", "child.OnDisable"));
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* object = GameObject::Create("a");
  Ref<GameObject> ref(object);
  GameObject::Destroy(object);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(object->IsPendingDestroy());
  engine.Step();
  // The Ref turns false once the frame has ended; the raw pointer must not be used from here on.
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndTheirComponents) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->GetTransform());
  Ref<HookRecorder> recorder(Add(child, "child"));
  Ref<GameObject> childRef(child);
  GameObject::Destroy(parent);
  engine.Step();
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recorder);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.OnDestroy"), 1);
}

// Spawns a sibling and destroys a victim from inside Update: the walk over the update list must cope.
class Mutator : public Component {
 public:
  Mutator(std::vector<std::string>* journal, GameObject* victim) : journal_(journal), victim_(victim) {}

 protected:
  void Update() override {
    // The victim is gone after the frame of the first Update, so this guard also keeps later
    // frames from using a dangling victim_.
    if (done_) return;
    done_ = true;
    GameObject* spawned = GameObject::Create("spawned");
    spawned->AddComponent<HookRecorder>(journal_, "spawned");
    // Destruction waits for the end of the frame, which is why victim_ can still be used on the
    // next line.
    GameObject::Destroy(victim_);
    victim_->SetActive(false);  // also stops its update at once
  }

 private:
  std::vector<std::string>* journal_;
  GameObject* victim_;
  bool done_ = false;
};

// The mutator is added first, so its Update comes before the victim's. Frame one starts the
// victim, then the mutator disables it before it can update, and it is destroyed at the end. Frame
// two starts and updates the spawned recorder.
TEST_F(LifecycleTest, UpdateListChangedFromInsideAnUpdate) {
  GameObject* victim = GameObject::Create("victim");
  GameObject* mutatorObject = GameObject::Create("mutator");
  mutatorObject->AddComponent<Mutator>(&journal, victim);
  Add(victim, "victim");
  engine.Step();
  engine.Step();
  KeepOnly({"Start", "Update", "OnDestroy"});
  // the victim was disabled before its turn; the spawned component starts next frame
  EXPECT_THAT(journal, ElementsAre("victim.Start", "victim.OnDestroy", "spawned.Start", "spawned.Update"));
}

// Each counts the hooks its class has. One that keeps both empty frame hooks leaves the engine's
// calls after its first frame; the others keep theirs, in the order they were added.
class OnlyLateUpdate : public Component {
 public:
  int lateUpdates = 0;

 protected:
  void LateUpdate() override { ++lateUpdates; }
};
class OnlyUpdate : public Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};
class NoFrameHooks : public Component {
 public:
  int starts = 0, enables = 0, disables = 0;

 protected:
  void Start() override { ++starts; }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

TEST_F(LifecycleTest, AComponentWithoutFrameHooksLeavesTheUpdatesAndTheOthersKeepTheirsInOrder) {
  GameObject* object = GameObject::Create("a");
  Add(object, "first");
  auto* quiet = object->AddComponent<NoFrameHooks>();
  auto* late = object->AddComponent<OnlyLateUpdate>();
  auto* update = object->AddComponent<OnlyUpdate>();
  HookRecorder* last = Add(object, "last");
  engine.StepFrames(3);
  // Enables add up to 3: the first one, this toggle and the object's toggle below. Disables add up
  // to 2, and Start is not repeated. The updating components count 3 + 2 = 5 frames.
  quiet->SetEnabled(false);
  quiet->SetEnabled(true);
  object->SetActive(false);
  object->SetActive(true);
  engine.StepFrames(2);
  EXPECT_EQ(late->lateUpdates, 5);
  EXPECT_EQ(update->updates, 5);
  EXPECT_EQ(last->updates, 5);
  EXPECT_EQ(quiet->starts, 1);
  EXPECT_EQ(quiet->enables, 3);
  EXPECT_EQ(quiet->disables, 2);
  KeepOnly({"Update"});
  // Two recorders times five frames gives 10 lines. Stopping here on a mismatch also keeps end() -
  // 2 below from reaching before the start of a short journal.
  ASSERT_EQ(journal.size(), 10u);
  EXPECT_THAT(std::vector<std::string>(journal.end() - 2, journal.end()), ElementsAre("first.Update", "last.Update"));
}

// Reads a field in Awake: it must already hold the value set during construction.
class FieldReaderComponent : public Component {
 public:
  int field = 0;
  // Differs from the default of field, so an Awake that never ran can be told from one that read
  // 0.
  int seenInAwake = -1;

 protected:
  void Awake() override { seenInAwake = field; }
};

TEST_F(LifecycleTest, ConstructionScopeDelaysAwakeUntilFieldsAreSet) {
  engine.BeginConstruction();
  GameObject* object = GameObject::Create("a");
  auto* component = object->AddComponent<FieldReaderComponent>();
  // Must sit between Begin and End: outside such a scope Awake runs within AddComponent, before
  // the caller could set anything.
  component->field = 7;
  engine.EndConstruction();
  EXPECT_EQ(component->seenInAwake, 7);
}

TEST_F(LifecycleTest, ComponentCreatedEventRunsBeforeAwake) {
  int raised = 0;
  engine.ComponentCreated().Subscribe([&](Component& c) {
    if (auto* f = dynamic_cast<FieldReaderComponent*>(&c)) f->field = 42;
    // Counted outside the cast, so an event for any other component would push the total past 1.
    ++raised;
  });
  auto* component = GameObject::Create("a")->AddComponent<FieldReaderComponent>();
  EXPECT_EQ(component->seenInAwake, 42);
  EXPECT_EQ(raised, 1);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  GameObject* object = GameObject::Create("a");
  HookRecorder* recorder = Add(object, "a");
  GameObject::Destroy(recorder);
  EXPECT_EQ(object->GetComponent<HookRecorder>(), nullptr);  // pending components are no longer found
  engine.Step();
  EXPECT_TRUE(object->Components().empty());
  // The step brings neither Start nor Update, since the component was pending before its first
  // frame; OnDisable still comes before OnDestroy.
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, EngineShutdownRunsOnDestroyOfEveryLiveComponent) {
  GameObject::DontDestroyOnLoad(GameObject::Create("kept"));
  Add(GameObject::Create("plain"), "plain");
  // DontDestroyOnLoad has moved "kept" to the persistent scene, where it is the first root, so the
  // recorder is added through that scene.
  engine.Scenes().PersistentScene().RootObjects().front()->AddComponent<HookRecorder>(&journal, "kept");
  // Called directly so the journal can be checked in the test body; the fixture's engine is torn
  // down only after it.
  engine.Scenes().UnloadAllNow();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "plain.OnDestroy"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept.OnDestroy"), 1);
}

TEST_F(LifecycleTest, FindObjectsOfTypeSeesOnlyActiveComponentsUnlessAsked) {
  Add(GameObject::Create("on"), "on");
  GameObject* off = GameObject::Create("off");
  Add(off, "off");
  off->SetActive(false);
  EXPECT_EQ(GameObject::FindObjectsOfType<HookRecorder>().size(), 1u);
  EXPECT_EQ(GameObject::FindObjectsOfType<HookRecorder>(true).size(), 2u);
}

}  // namespace
}  // namespace engine::test
