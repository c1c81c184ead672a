/*
 * Uses the reference count of a shared int to show that a routine's frame, and what its wait
 * holds, are freed when the owner or the engine goes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/async/Routine.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

class Owner : public Component {
 public:
  std::shared_ptr<int> held = std::make_shared<int>(7);
  Routine WaitOnHeld() {
    // The int stays 7 in these tests, so the wait never ends by itself and only a teardown can
    // free the frame.
    std::shared_ptr<int> local = held;
    WaitUntil wait([local] { return *local == 0; });  // bound to a local: see WaitUntil
    co_await wait;
  }
  Routine DestroySelf() {
    std::shared_ptr<int> local = held;
    co_await WaitSeconds(0.05);
    GameObject::Destroy(&GetGameObject());
  }
};

TEST(RoutineOwnerTest, ARoutineThatDestroysItsOwnerEndsOnce) {
  Engine engine;
  auto* owner = GameObject::Create("o")->AddComponent<Owner>();
  std::weak_ptr<int> watch = owner->held;
  StartRoutine(*owner, owner->DestroySelf());
  // The member and the routine's local: the body has already run up to its first wait.
  EXPECT_EQ(watch.use_count(), 2);
  engine.StepFrames(10);
  EXPECT_TRUE(watch.expired());
}

TEST(RoutineOwnerTest, StoppingAWaitReleasesWhatThePredicateHolds) {
  // Held by pointer so that the test can destroy the engine and still read the count.
  auto engine = std::make_unique<Engine>();
  auto* owner = GameObject::Create("o")->AddComponent<Owner>();
  std::weak_ptr<int> watch = owner->held;
  StartRoutine(*owner, owner->WaitOnHeld());
  engine->StepFrames(3);
  EXPECT_EQ(watch.use_count(), 3);  // the member, the local and the predicate's copy
  engine.reset();
  EXPECT_EQ(watch.use_count(), 0);
}

}  // namespace
}  // namespace engine
