/*
 * Checks the two ways in which engine code holds on to things that may vanish: Refs and handles to
 * objects, and subscriptions to events. The Ref tests destroy an object, step the engine so that
 * the destruction takes place, and then look through the old reference. The event tests change the
 * list of handlers while a raise is walking it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::test {
namespace {

TEST(RefTest, ReadsEmptyAfterDestructionEvenWhenTheSlotIsReused) {
  Engine engine;
  GameObject* first = GameObject::Create("first");
  Ref<GameObject> stale(first);
  const ObjectHandle oldHandle = first->Handle();
  GameObject::Destroy(first);
  engine.Step();
  // new objects take freed slots; the old handle must not see them
  GameObject* reuser = nullptr;
  // Candidates stay alive, so each new one takes another slot until the old index comes up again.
  // Without a reused slot the checks below would prove nothing, hence the ASSERT.
  for (int i = 0; i < 8 && !reuser; ++i) {
    GameObject* candidate = GameObject::Create("reuser");
    if (candidate->Handle().index == oldHandle.index) reuser = candidate;
  }
  ASSERT_NE(reuser, nullptr);
  EXPECT_FALSE(stale);
  EXPECT_EQ(stale.Get(), nullptr);
  EXPECT_EQ(Object::Resolve(oldHandle), nullptr);
  EXPECT_EQ(Ref<GameObject>(reuser).Get(), reuser);
}

TEST(RefTest, ComparesEqualToNullOnceGone) {
  Engine engine;
  GameObject* object = GameObject::Create("a");
  Ref<Transform> transform(&object->GetTransform());
  EXPECT_FALSE(transform == nullptr);
  GameObject::Destroy(object);
  engine.Step();
  EXPECT_TRUE(transform == nullptr);
}

TEST(EventTest, HandlersAddedOrRemovedDuringARaise) {
  Event<int> event;
  std::vector<std::string> calls;
  // Declared ahead and captured by reference, because the first handler needs a token that is
  // handed out only after it has been subscribed.
  EventToken second = 0;
  event.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Unsubscribe(second);                                   // removed before its turn: not called
    event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });  // next raise only
  });
  second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  calls.clear();
  event.Raise(2);
  // This raise subscribes another "late" handler, but the one from the first raise alone is
  // called. Unsubscribing the removed token again does nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
}

TEST(EventTest, AHandlerThatRemovesItselfKeepsItsCapturesUntilItReturns) {
  Event<> event;
  EventToken token = 0;
  std::string seen;
  auto label = std::make_shared<std::string>("still here");
  token = event.Subscribe([&event, &token, &seen, label] {
    event.Unsubscribe(token);
    seen = *label;  // the captured string must outlive the removal
  });
  // From here on the handler's own copy is the last owner of the string, so freeing the handler
  // inside Unsubscribe would leave *label dangling.
  label.reset();
  event.Raise();
  EXPECT_EQ(seen, "still here");
  EXPECT_TRUE(event.Empty());
}

TEST(EventTest, RaiseWithoutListenersAndUnknownTokenAreHarmless) {
  Event<bool> event;
  event.Raise(true);
  event.Unsubscribe(12345);
  int count = 0;
  {
    // The subscription ends with its scope, so of the two raises that follow it, only the one
    // inside is counted.
    Subscription<bool> scoped(event, [&](bool) { ++count; });
    event.Raise(true);
  }
  event.Raise(true);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace engine::test
