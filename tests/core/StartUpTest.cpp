/*
 * Checks the start of the game: InitHelper loads the AppManager asset, and a running copy of it
 * initialises the managers listed in its config. A recording manager notes its name through a
 * global pointer to the fixture's list, so the order can be compared. The random pick helpers are
 * tested at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/AppManager.h"
#include "core/CoreTypes.h"
#include "core/InitHelper.h"
#include "core/ManagersConfig.h"
#include "core/StaticMethods.h"
#include "engine/core/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace {

// Points at the running test's list between SetUp and TearDown; Init() of the recording manager
// dereferences it without a check.
std::vector<std::string>* g_initOrder = nullptr;

class RecordingManager : public Vantorel::Core::BaseManager {
 public:
  void Init() override { g_initOrder->push_back(Name()); }
};

class StartUpTest : public ::testing::Test {
 protected:
  std::vector<std::string> order;
  engine::Engine engine;
  void SetUp() override {
    g_initOrder = &order;
    Vantorel::Core::RegisterCoreTypes();
    engine::TypeRegistry::RegisterAsset<RecordingManager>("RecordingManager");
  }
  void TearDown() override { g_initOrder = nullptr; }
};

TEST_F(StartUpTest, TheShippedAppManagerStartsTheGame) {
  Vantorel::Core::AppManager* app = Vantorel::Core::InitHelper::Init();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  ASSERT_NE(app->managersConfig, nullptr);
  EXPECT_EQ(app->managersConfig->managers.size(), 6u);
  auto* shipped = engine::Resources::Load<Vantorel::Core::AppManager>("AppManager");
  EXPECT_NE(app, shipped);  // the running copy, not the shipped asset
}

TEST_F(StartUpTest, ManagersInitialiseInTheirConfiguredOrderAndLowMemoryIsHeard) {
  auto config = std::make_unique<Vantorel::Core::ManagersConfig>();
  // The names are not in alphabetical order, so sorting the managers would be noticed.
  for (const char* name : {"b", "a", "c"}) {
    auto* manager = engine.Assets().Add(std::string("T/") + name, std::make_unique<RecordingManager>());
    config->managers.push_back(manager);
  }
  Vantorel::Core::AppManager app;
  // The app gets a plain pointer, so config has to outlive it; it is declared first and therefore
  // destroyed last.
  app.managersConfig = config.get();
  app.Init();
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
  engine::LogCapture log;
  // Raised by hand; the log line shows that Init() has added a listener.
  engine::Application::LowMemory().Raise();
  EXPECT_TRUE(log.Contains("unloading unused assets"));
}

TEST_F(StartUpTest, AMissingAppManagerIsReportedNotCrashed) {
  const auto root = std::filesystem::temp_directory_path() / "pop-startup-empty";
  std::filesystem::create_directories(root);
  // An empty root leaves no asset to be found.
  engine.Assets().SetRoot(root);
  engine::LogCapture log;
  EXPECT_EQ(Vantorel::Core::InitHelper::Init(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"AppManager\""));
  std::filesystem::remove_all(root);
}

TEST(StaticMethodsTest, RandomPicksCoverTheWholeCollection) {
  engine::Engine engine;
  const std::vector<int> list{1, 2, 3};
  std::set<int> seen;
  int heads = 0;
  // 300 draws miss one of three values with a chance of about 3 * (2/3)^300, so bad luck does not
  // fail the test.
  for (int i = 0; i < 300; ++i) {
    seen.insert(Vantorel::Core::ExtensionsMethods::RandomFromList(list));
    heads += Vantorel::Core::StaticMethods::RandomBoolValue();
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_GT(heads, 0);
  EXPECT_LT(heads, 300);
  EXPECT_THROW(Vantorel::Core::ExtensionsMethods::RandomFromList(std::vector<int>{}), std::invalid_argument);
}

}  // namespace
