/*
 * Exercises lending and giving back at two levels: a pool of plain integers, where the numbers
 * show which item was picked, and a manager that pools game objects by template, switching them on
 * when lent and off when released. Spawning and releasing are static calls, yet they show in the
 * status of the fixture's manager, so both work on the same state. The coin tests hold back the
 * landing callback and call it by hand, to see when the object returns to its pool.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "gameplay/Coin.h"
#include "gameplay/ICollectController.h"
#include "gameplay/ObjectPool.h"
#include "gameplay/PoolManager.h"

namespace {

using ::testing::ElementsAre;

ObjectPool::ObjectPool<int> CountingPool(int size) {
  // Shared so that copies of the function keep one count. Items are numbered from 1 in the order
  // they are made, so a pool of four holds 1 to 4.
  auto next = std::make_shared<int>(0);
  return ObjectPool::ObjectPool<int>([next] { return ++*next; }, size);
}

TEST(ObjectPoolTest, AFullPoolGrowsByOne) {
  auto pool = CountingPool(2);
  pool.GetItem();
  pool.GetItem();
  // Items 1 and 2 are both lent, so the pool has to make a third.
  EXPECT_EQ(pool.GetItem(), 3);
  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(pool.CountUsedItems(), 3);
}

TEST(ObjectPoolTest, TheSearchForAFreeItemStartsAfterTheLastOneLent) {
  auto pool = CountingPool(4);
  std::vector<int> lent;
  for (int i = 0; i < 3; ++i) lent.push_back(pool.GetItem());
  EXPECT_THAT(lent, ElementsAre(2, 3, 4));  // the first search starts after position 0
  pool.ReleaseItem(3);
  // The last one lent was item 4, at the end, so the search goes on at the start and finds item 1,
  // free since the beginning.
  EXPECT_EQ(pool.GetItem(), 1);  // wraps to the start before it reaches the released one
  // Item 2 is still lent, so the search passes it and reaches the released item 3 without growing
  // the pool.
  EXPECT_EQ(pool.GetItem(), 3);
  EXPECT_EQ(pool.Count(), 4);
}

TEST(ObjectPoolTest, ReleasingAStrangerOnlyWarns) {
  auto pool = CountingPool(1);
  engine::LogCapture log;
  pool.ReleaseItem(42);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "This object pool does not contain the item provided: 42"));
  EXPECT_EQ(pool.CountUsedItems(), 0);
}

class PoolManagerTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  ObjectPool::PoolManager manager;
  // The build function adds nothing; the tests need only the name, which appears in the status
  // line.
  engine::ObjectTemplate coin{"Coin", [](engine::GameObject&) {}};
};

TEST_F(PoolManagerTest, SpawningANewTemplateMakesAPoolOfOne) {
  engine::GameObject* a = ObjectPool::PoolManager::SpawnObject(coin, {1, 2, 3}, glm::quat(1, 0, 0, 0));
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(a->GetTransform().Position(), glm::vec3(1, 2, 3));
  engine::LogCapture log;
  manager.PrintStatus();
  EXPECT_TRUE(log.Contains("Object Pool for Prefab: Coin In Use: 1 Total 1"));
}

TEST_F(PoolManagerTest, ReleasedObjectsAreParkedAndLentAgain) {
  engine::GameObject* a = ObjectPool::PoolManager::SpawnObject(coin);
  ObjectPool::PoolManager::ReleaseObject(a);
  EXPECT_FALSE(a->ActiveSelf());
  // Getting the same address back shows that the parked object was used and no second one made.
  EXPECT_EQ(ObjectPool::PoolManager::SpawnObject(coin), a);
}

TEST_F(PoolManagerTest, MisuseIsReported) {
  ObjectPool::PoolManager::WarmPool(coin, 2, nullptr);
  // A template can be warmed only once; a second call throws instead of enlarging the pool.
  EXPECT_THROW(ObjectPool::PoolManager::WarmPool(coin, 1, nullptr), std::logic_error);
  engine::GameObject* stranger = engine::GameObject::Create("Stranger");
  engine::LogCapture log;
  ObjectPool::PoolManager::ReleaseObject(stranger);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No pool contains the object: Stranger"));
  // An unknown object is switched off all the same, besides the warning.
  EXPECT_FALSE(stranger->ActiveSelf());
}

TEST_F(PoolManagerTest, StatusIsLoggedOncePerChangeWhenAsked) {
  manager.logStatus = true;
  ObjectPool::PoolManager::SpawnObject(coin);
  // Opened after the spawn, so only messages from the two steps are counted. The first step
  // reports the change and the second finds nothing new.
  engine::LogCapture log;
  manager.StatusStep();
  manager.StatusStep();
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
}

// Flights that land when the test says so.
struct HeldFlights : ICollectController {
  // Filled in step with the targets below, so one index means one flight in both lists.
  std::vector<std::function<void(float)>> landings;
  std::vector<engine::GameObject*> targets;
  void ResourceFlightWorldToUi(engine::Transform&, engine::GameObject& to, int itemCount,
                               std::function<void(float)> onAnimProgress) override {
    EXPECT_EQ(itemCount, 1);
    targets.push_back(&to);
    landings.push_back(std::move(onAnimProgress));
  }
};

TEST_F(PoolManagerTest, ACoinFliesToThePanelAndGoesBackToItsPoolWhenItLands) {
  engine::ObjectTemplate crystal{"Crystal", [](engine::GameObject& root) { root.AddComponent<ObjectPool::Coin>(); }};
  engine::GameObject* panel = engine::GameObject::Create("Coin Panel");
  HeldFlights flights;
  engine::GameObject* spawned = ObjectPool::PoolManager::SpawnObject(crystal);
  spawned->GetComponent<ObjectPool::Coin>()->Init(&flights, panel);
  ASSERT_EQ(flights.targets, std::vector<engine::GameObject*>{panel});
  EXPECT_TRUE(spawned->ActiveSelf());
  // A progress of 1 is the end of the flight, and only then may the coin be switched off and
  // released.
  flights.landings[0](1.0f);
  EXPECT_FALSE(spawned->ActiveSelf());
  EXPECT_EQ(ObjectPool::PoolManager::SpawnObject(crystal), spawned);
}

TEST_F(PoolManagerTest, APoolableObjectWithoutFlightsOrPanelStaysPut) {
  engine::GameObject* object = engine::GameObject::Create("Plain");
  auto* poolable = object->AddComponent<ObjectPool::PoolableObject>();
  HeldFlights flights;
  // Each of the two calls lacks one of the things a flight needs, so neither may start one.
  poolable->Init(&flights, nullptr);
  poolable->Init(nullptr, object);
  EXPECT_TRUE(flights.landings.empty());
}

}  // namespace
