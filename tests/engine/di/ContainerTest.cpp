/*
 * Installs bindings into the engine's Container and checks what Resolve hands out, when objects
 * are made, and in which order they are initialised, injected and destroyed. Small classes write
 * lines to a shared journal, and tests compare those lines to prove the order. Another group of
 * tests puts components on game objects, where injection has to come before Awake. The last group
 * binds components found in a scene or in a copy of an object template. Faults are read from a log
 * capture, because a failed Resolve returns null and reports an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Lazy.h"

namespace engine::test {
namespace {

using di::Container;
using di::Resolver;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What the bound objects did, in order (when a test listens).
std::vector<std::string>* journal = nullptr;
// Does nothing while no test listens, so the classes below can also be made and destroyed outside
// a journal's life.
void Note(const std::string& line) {
  if (journal) journal->push_back(line);
}

class IScore {
 public:
  virtual ~IScore() = default;
  virtual int Value() const = 0;
};

class Score final : public IScore {
 public:
  Score() { Note("Score made"); }
  ~Score() override { Note("Score gone"); }
  int Value() const override { return 7; }
};

// Bound under its interfaces like the panel manager: initialised once, ticked every frame.
class Manager final : public di::IInitializable, public di::ITickable, public IScore {
 public:
  // The score is resolved in the initialiser list, ahead of the body, so a lazily bound Score
  // writes its line before this one.
  explicit Manager(Resolver& resolver) : score_(resolver.Resolve<Score>()) { Note("Manager made"); }
  ~Manager() override { Note("Manager gone"); }
  void Initialize() override { Note("Manager initialised"); }
  void Tick() override { ++ticks; }
  // Twice the score's 7 gives 14; -1 tells that the score was not resolved.
  int Value() const override { return score_ ? score_->Value() * 2 : -1; }
  int ticks = 0;

 private:
  Score* score_;
};

// Wraps a function as an Installer, so that each test can write its bindings in place as a lambda.
class InstallerFn final : public di::Installer {
 public:
  explicit InstallerFn(std::function<void(Container&)> install) : install_(std::move(install)) {}
  void InstallBindings(Container& container) override { install_(container); }

 private:
  std::function<void(Container&)> install_;
};

// Member order matters. The log capture is declared before the engine, so it is there while the
// engine is built and is still there while it is torn down. The container is a reference to the
// engine's own service and must not be used after the engine is gone.
class ContainerTest : public ::testing::Test {
 protected:
  ContainerTest() { journal = &lines; }
  ~ContainerTest() override { journal = nullptr; }  // the engine's teardown, which follows, writes nowhere
  void Install(std::function<void(Container&)> install) {
    // The installer lives for this call alone, so references captured by the lambda are needed no
    // longer than the install, unless a binding itself keeps one.
    InstallerFn installer(std::move(install));
    container.Install(installer);
  }

  std::vector<std::string> lines;
  LogCapture log;
  Engine engine;
  Container& container = engine.Service<Container>();
};

struct LifetimeCase {
  const char* name;
  bool eager;
  // The journal right after the install, before anything has been requested.
  std::vector<std::string> afterInstall;
};
// GoogleTest finds this by its name and uses it to print the case.
void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }

class LifetimeTest : public ContainerTest, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(LifetimeTest, EagerBindingIsMadeAtInstallLazyOneOnFirstRequestAndBothOnce) {
  // One test body serves both cases; the flag decides whether the binding is made eager.
  Install([&](Container& c) {
    auto binding = c.Bind<Score>();
    if (GetParam().eager) binding.Eager();
  });
  EXPECT_EQ(lines, GetParam().afterInstall);
  Score* first = container.Resolve<Score>();
  EXPECT_EQ(container.Resolve<Score>(), first);
  // Both cases end with a single line: two requests, or an eager start and two requests, still
  // make one object.
  EXPECT_THAT(lines, ElementsAre("Score made"));
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, LifetimeTest,
                         ::testing::Values(LifetimeCase{"Eager", true, {"Score made"}},
                                           LifetimeCase{"Lazy", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContainerTest, InterfaceBindingAnswersOnlyForTheInterface) {
  Install([](Container& c) { c.Bind<IScore>().To<Score>(); });
  ASSERT_NE(container.Resolve<IScore>(), nullptr);
  EXPECT_EQ(container.Resolve<IScore>()->Value(), 7);
  // Score is what gets made, but it was registered under IScore alone, so a request for the
  // concrete type finds nothing.
  EXPECT_EQ(container.Resolve<Score>(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No binding for engine::test::(anonymous namespace)::Score"));
}

TEST_F(ContainerTest, OneInstanceUnderAllItsTypesIsInitialisedOnceAndTickedEveryFrame) {
  Install([](Container& c) {
    // Manager is bound before the Score its constructor needs. This works because eager objects
    // are made after all bindings of the installer are in place.
    c.Bind<Manager>().As<di::IInitializable, di::ITickable, IScore>().Eager();
    c.Bind<Score>();
  });
  Manager* manager = container.Resolve<Manager>();
  ASSERT_NE(manager, nullptr);
  // Each interface is a separate base of Manager, so the pointers handed out must be adjusted to
  // the right part of the one object.
  EXPECT_EQ(container.Resolve<IScore>(), static_cast<IScore*>(manager));
  EXPECT_EQ(container.Resolve<di::ITickable>(), static_cast<di::ITickable*>(manager));
  EXPECT_EQ(manager->Value(), 14) << "its constructor was given the score";
  engine.StepFrames(3);
  EXPECT_EQ(manager->ticks, 3);
  // One initialise line although the object is registered under four types and three frames have
  // run.
  EXPECT_THAT(lines, ElementsAre("Score made", "Manager made", "Manager initialised"));
}

TEST(ContainerTeardownTest, InstancesGoWithTheEngineNewestFirst) {
  std::vector<std::string> lines;
  journal = &lines;
  {
    // The inner block ends the engine's life while the journal still listens, which the fixture
    // would not allow.
    Engine engine;
    InstallerFn installer([](Container& c) {
      c.Bind<Manager>().Eager();
      c.Bind<Score>();
    });
    engine.Service<Container>().Install(installer);
    // Drops the lines about making the objects, so that those about their end remain.
    lines.clear();
  }
  // Manager asked for Score in its constructor, so Score was finished first and goes last. An
  // object may thus still use what it resolved while it is being destroyed.
  EXPECT_THAT(lines, ElementsAre("Manager gone", "Score gone"));
  journal = nullptr;
}

TEST_F(ContainerTest, ValuesAreToldApartByTheirIds) {
  Install([](Container& c) {
    // Two bindings of one type do not count as duplicates when their ids differ.
    c.Bind<float>().WithId("speed").FromValue(2.5f);
    c.Bind<float>().WithId("delay").FromValue(1.0f);
  });
  EXPECT_EQ(*container.Resolve<float>("speed"), 2.5f);
  EXPECT_EQ(*container.Resolve<float>("delay"), 1.0f);
  EXPECT_EQ(container.Resolve<float>("size"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No binding for float with id \"size\""));
  // Both floats have an id, so a request without one matches neither.
  EXPECT_EQ(container.TryResolve<float>(), nullptr);
  // The one error comes from the request for "size".
  EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "TryResolve is quiet";
}

TEST_F(ContainerTest, BorrowedInstanceIsHandedOutAsIs) {
  // This local object ends with the test body, before the fixture's engine does, so the container
  // may hand it out but must not delete it.
  Score score;
  Install([&](Container& c) { c.Bind<IScore>().To<Score>().FromInstance(score); });
  EXPECT_EQ(container.Resolve<IScore>(), &score);
}

TEST_F(ContainerTest, ConfigurationFaultsAreReportedByName) {
  Install([](Container& c) {
    // An interface with no To and no source gives the container nothing to construct.
    c.Bind<IScore>();
    c.Bind<Score>();
    c.Bind<Score>();
  });
  EXPECT_EQ(container.Resolve<IScore>(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Binding of engine::test::(anonymous namespace)::IScore has nothing to make"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Duplicate binding for engine::test::(anonymous namespace)::Score"));
}

class Egg;
// Hen and Egg ask for each other in their constructors, so neither can be finished before the
// other.
class Hen {
 public:
  explicit Hen(Resolver& resolver) : egg(resolver.Resolve<Egg>()) {}
  Egg* egg;
};
class Egg {
 public:
  explicit Egg(Resolver& resolver) : hen(resolver.Resolve<Hen>()) {}
  Hen* hen;
};

TEST_F(ContainerTest, ConstructorCycleIsReportedAndBroken) {
  Install([](Container& c) {
    c.Bind<Hen>();
    c.Bind<Egg>();
  });
  // Hen's constructor asks for Egg, and Egg's asks for Hen, which is still under construction.
  // That inner request gets null and the error, so Egg is finished with an empty hen, and then Hen
  // with a valid egg.
  Hen* hen = container.Resolve<Hen>();
  ASSERT_NE(hen, nullptr);
  ASSERT_NE(hen->egg, nullptr);
  EXPECT_EQ(hen->egg->hen, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Dependency cycle: engine::test::(anonymous namespace)::Hen -> "
                           "engine::test::(anonymous namespace)::Egg -> engine::test::(anonymous namespace)::Hen"));
}

// Field injection may close a loop: both sides are made first, then filled.
class Left;
// Resolves in Inject and not in the constructor, so the object already exists when it asks for the
// other side.
class Right final : public di::Injectable {
 public:
  void Inject(Resolver& resolver) override { left = resolver.Resolve<Left>(); }
  Left* left = nullptr;
};
class Left final : public di::Injectable {
 public:
  void Inject(Resolver& resolver) override { right = resolver.Resolve<Right>(); }
  Right* right = nullptr;
};

TEST_F(ContainerTest, FieldInjectionMayReferBothWays) {
  Install([](Container& c) {
    // Left is made first and its Inject asks for Right. Right is then made, and its own Inject
    // finds Left already there, so no cycle is reported.
    c.Bind<Left>().Eager();
    c.Bind<Right>();
  });
  Left* left = container.Resolve<Left>();
  ASSERT_NE(left->right, nullptr);
  EXPECT_EQ(left->right->left, left);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// A panel that asks for the manager; Awake already sees it.
class Panel final : public Component, public di::Injectable {
 public:
  void Inject(Resolver& resolver) override { score = resolver.Resolve<IScore>(); }
  IScore* score = nullptr;
  // Records what Awake saw, because a look at the field after AddComponent could not tell whether
  // it was filled before or after Awake.
  bool scoreAtAwake = false;

 protected:
  void Awake() override { scoreAtAwake = score != nullptr; }
};

TEST_F(ContainerTest, ComponentsAreInjectedWhenCreatedBeforeAwake) {
  Install([](Container& c) { c.Bind<IScore>().To<Score>(); });
  auto* panel = GameObject::Create("panel")->AddComponent<Panel>();
  EXPECT_TRUE(panel->scoreAtAwake);
  EXPECT_EQ(panel->score, container.Resolve<IScore>());
}

TEST_F(ContainerTest, ComponentOnAnInactiveObjectIsInjectedWhenItWakes) {
  Install([](Container& c) { c.Bind<IScore>().To<Score>(); });
  GameObject* object = GameObject::Create("panel");
  // On an inactive object Awake waits, and injection waits with it: the field stays empty until
  // SetActive(true), and is filled before Awake runs.
  object->SetActive(false);
  auto* panel = object->AddComponent<Panel>();
  EXPECT_EQ(panel->score, nullptr);
  object->SetActive(true);
  EXPECT_TRUE(panel->scoreAtAwake);
}

TEST_F(ContainerTest, MissingBindingLeavesTheFieldEmptyAndNamesTheType) {
  // Nothing is installed here, yet the component is still created; the failed look-up shows as a
  // null field and an error.
  auto* panel = GameObject::Create("panel")->AddComponent<Panel>();
  EXPECT_EQ(panel->score, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No binding for engine::test::(anonymous namespace)::IScore"));
}

// A pool and a controller that live on one template, like the collect-flight pool.
class Pool final : public Component {};
class Controller final : public Component, public di::Injectable {
 public:
  void Inject(Resolver& resolver) override { pool = resolver.Resolve<Pool>(); }
  Pool* pool = nullptr;
  bool poolAtAwake = false;

 protected:
  void Awake() override { poolAtAwake = pool != nullptr; }
};

TEST_F(ContainerTest, BorrowedComponentReadsEmptyOnceDestroyed) {
  auto* pool = GameObject::Create("pool")->AddComponent<Pool>();
  // The container borrows a component that belongs to its game object, so it has to notice when
  // that object is destroyed.
  Install([&](Container& c) { c.Bind<Pool>().FromInstance(*pool); });
  EXPECT_EQ(container.Resolve<Pool>(), pool);
  GameObject::Destroy(&pool->GetGameObject());
  // The destroyed object is looked for after a frame has passed, not right after the Destroy call.
  engine.Step();
  EXPECT_EQ(container.Resolve<Pool>(), nullptr);
}

// A scene's own service, and a component that needs it but may be made before it.
class Spawner final : public Component, public di::Injectable {
 public:
  // Keeps the resolver for later and looks nothing up yet, so the order in which spawner and pool
  // are created does not matter.
  void Inject(Resolver& resolver) override { pool = di::Lazy<Pool>(resolver); }
  di::Lazy<Pool> pool;
};

TEST_F(ContainerTest, SceneComponentIsFoundOnUseAndFoundAgainOnceReplaced) {
  Install([](Container& c) { c.Bind<Pool>().FromComponentInScene(); });
  auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
  // An empty answer must not be remembered, or the pool made next would be missed.
  EXPECT_EQ(spawner->pool.Get(), nullptr) << "no scene holds one yet";
  auto* first = GameObject::Create("pool")->AddComponent<Pool>();
  EXPECT_EQ(spawner->pool.Get(), first) << "made after the component that needs it";
  EXPECT_EQ(container.Resolve<Pool>(), first);
  GameObject::Destroy(&first->GetGameObject());
  engine.Step();
  // Nor may the first pool be remembered once it is destroyed; the next Get has to search again.
  EXPECT_EQ(spawner->pool.Get(), nullptr);
  auto* second = GameObject::Create("pool again")->AddComponent<Pool>();
  EXPECT_EQ(spawner->pool.Get(), second) << "as when its scene is loaded again";
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "asking before the scene is there is normal";
}

TEST_F(ContainerTest, LazyDependencyWithoutBindingReadsEmptyQuietly) {
  auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
  // A pool does exist in the scene, but without a binding the container does not look for it.
  GameObject::Create("pool")->AddComponent<Pool>();
  EXPECT_EQ(spawner->pool.Get(), nullptr);
  EXPECT_FALSE(spawner->pool);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The template puts a Pool on its root and a Controller on a child, so the two components can be
// bound separately yet belong to one copy.
class TemplateBindingTest : public ContainerTest {
 protected:
  ObjectTemplate collectPool{"CollectPool", [](GameObject& root) {
                               root.AddComponent<Pool>();
                               GameObject::Create("controller", &root.GetTransform())->AddComponent<Controller>();
                             }};
};

TEST_F(TemplateBindingTest, BindingsShareOneNewCopyKeptForTheWholeRun) {
  Install([&](Container& c) {
    // Both bindings hold the same handle, and the copy is made once for the two of them. Calling
    // NewTemplateInstance for each binding would ask for two copies.
    auto copy = c.NewTemplateInstance(collectPool);
    c.Bind<Pool>().FromComponentIn(copy).Eager();
    c.Bind<Controller>().FromComponentIn(copy).Eager();
  });
  Pool* pool = container.Resolve<Pool>();
  Controller* controller = container.Resolve<Controller>();
  ASSERT_NE(pool, nullptr);
  ASSERT_NE(controller, nullptr);
  // A single Pool among all objects shows that one copy was made.
  EXPECT_EQ(GameObject::FindObjectsOfType<Pool>().size(), 1u);
  EXPECT_EQ(controller->pool, pool);
  // The controller's pool comes from the very copy that is being made, and it has to be there
  // before the controller wakes.
  EXPECT_TRUE(controller->poolAtAwake);
  // The copy goes to the persistent scene, apart from the scenes that come and go.
  EXPECT_EQ(pool->GetGameObject().GetScene(), &engine.Scenes().PersistentScene());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TemplateBindingTest, LazyCopyIsMadeOnFirstRequest) {
  Install([&](Container& c) { c.Bind<Pool>().FromComponentIn(c.NewTemplateInstance(collectPool)); });
  // Installing makes no copy; the request below does.
  EXPECT_TRUE(GameObject::FindObjectsOfType<Pool>().empty());
  EXPECT_NE(container.Resolve<Pool>(), nullptr);
}

TEST_F(TemplateBindingTest, ComponentMissingOrDestroyedResolvesEmptyWithAnError) {
  Install([&](Container& c) {
    auto copy = c.NewTemplateInstance(collectPool);
    // The template adds no Panel, so this binding can never find its component, while the Pool
    // binding on the same copy works.
    c.Bind<Panel>().FromComponentIn(copy);
    c.Bind<Pool>().FromComponentIn(copy);
  });
  EXPECT_EQ(container.Resolve<Panel>(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "engine::test::(anonymous namespace)::Panel of template \"CollectPool\" is missing or destroyed"));
  // The Pool sits on the root of the copy, so destroying its object takes the whole copy away. The
  // next request gives null and does not make a new copy.
  GameObject::Destroy(&container.Resolve<Pool>()->GetGameObject());
  engine.Step();
  EXPECT_EQ(container.Resolve<Pool>(), nullptr);
}

}  // namespace
}  // namespace engine::test
