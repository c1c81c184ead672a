/*
 * Checks that TypeCastCache::Cast gives the same pointer as dynamic_cast, both when an answer is
 * first learned and when it is asked for again. Small classes with one or two extra bases supply
 * matches, misses and shifted pointers. Repeated passes, many types and a second thread put the
 * remembered answers under load, and the last test goes through the GameObject and Object searches
 * instead of calling the cast itself.
 */
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeCastCache.h"

namespace engine::test {
namespace {

// Second bases put the asked-for part of an object away from its start, so a remembered cast
// must move the pointer exactly as dynamic_cast does.
struct Tappable {
  virtual ~Tappable() = default;
  int taps = 0;
};
struct Glowing {
  // The virtual destructor makes the class polymorphic, which dynamic_cast needs of a source type;
  // one test below casts from Glowing.
  virtual ~Glowing() = default;
  float glow = 0;
};
class Plain : public Component {};
class Lamp : public Component, public Glowing {};
// Component is inherited once, through Lamp, so casts from Component stay unambiguous while
// Tappable lies at an offset.
class Button : public Lamp, public Tappable {};

template <class T>
void ExpectCastsAsDynamicCast(Component* object) {
  for (int pass = 0; pass < 3; ++pass) {  // the first pass fills the table, the others read it
    T* remembered = TypeCastCache::Cast<T>(object);
    EXPECT_EQ(remembered, dynamic_cast<T*>(object)) << typeid(T).name() << " pass " << pass;
    const Component* constant = object;
    EXPECT_EQ(TypeCastCache::Cast<const T>(constant), dynamic_cast<const T*>(constant));
  }
}

// Three objects times six types also cover misses: Plain asked for as Lamp is null on the first
// pass and must stay null when remembered.
TEST(TypeCastCacheTest, EveryPairCastsAsDynamicCastOnEveryCall) {
  Plain plain;
  Lamp lamp;
  Button button;
  for (Component* object : {static_cast<Component*>(&plain), static_cast<Component*>(&lamp), static_cast<Component*>(&button)}) {
    ExpectCastsAsDynamicCast<Component>(object);
    ExpectCastsAsDynamicCast<Plain>(object);
    ExpectCastsAsDynamicCast<Lamp>(object);
    ExpectCastsAsDynamicCast<Button>(object);
    ExpectCastsAsDynamicCast<Glowing>(object);
    ExpectCastsAsDynamicCast<Tappable>(object);
  }
  // Compared as void* to see the raw addresses. Comparing Tappable* with Button* directly would
  // convert the latter and hide the offset.
  EXPECT_NE(static_cast<void*>(TypeCastCache::Cast<Tappable>(static_cast<Component*>(&button))), static_cast<void*>(&button));
  EXPECT_EQ(TypeCastCache::Cast<Lamp>(static_cast<Component*>(nullptr)), nullptr);
}

TEST(TypeCastCacheTest, ManyTypesGrowTheTableWithoutLosingAnAnswer) {
  // more pairs than the first table holds
  Plain plain;
  Button button;
  // One hit and one miss, asked before and after the growth, so a lost or mixed-up entry shows on
  // the second call.
  const auto check = [&] {
    EXPECT_EQ(TypeCastCache::Cast<Tappable>(static_cast<Component*>(&button)), static_cast<Tappable*>(&button));
    EXPECT_EQ(TypeCastCache::Cast<Tappable>(static_cast<Component*>(&plain)), nullptr);
  };
  check();
  // Each integral_constant is a distinct class unrelated to Button, which gives 100 new pairs.
  // Their results are dropped; what counts is the check afterwards.
  [&]<size_t... I>(std::index_sequence<I...>) {
    (TypeCastCache::Cast<std::integral_constant<size_t, I>>(static_cast<Glowing*>(&button)), ...);
  }(std::make_index_sequence<100>{});
  check();
}

// Many complete types asked for the same type: the asked-for type's table grows past its first size.
template <size_t I>
class Numbered : public std::conditional_t<I % 2 == 0, Lamp, Plain> {};

TEST(TypeCastCacheTest, OneAskedForTypeLearnsManyCompleteTypesAndKeepsEveryAnswer) {
  [&]<size_t... I>(std::index_sequence<I...>) {
    std::tuple<Numbered<I>...> objects;
    // Holds pointers into the tuple in index order, so all[J] is the Numbered<J> object. Even
    // indexes are Lamps and therefore Glowing, odd ones are Plain.
    std::vector<Component*> all{static_cast<Component*>(&std::get<I>(objects))...};
    for (int pass = 0; pass < 2; ++pass) {
      for (Component* object : all) {
        EXPECT_EQ(TypeCastCache::Cast<Glowing>(object), dynamic_cast<Glowing*>(object)) << typeid(*object).name();
        EXPECT_EQ(TypeCastCache::Cast<Lamp>(object), dynamic_cast<Lamp*>(object)) << typeid(*object).name();
        EXPECT_EQ(TypeCastCache::Cast<Plain>(object), dynamic_cast<Plain*>(object)) << typeid(*object).name();
      }
      const auto ownTypeOnly = [&]<size_t J>(std::integral_constant<size_t, J>) {
        EXPECT_EQ(TypeCastCache::Cast<Numbered<J>>(all[J]), &std::get<J>(objects));
        // The neighbour has another type, so the answer is null. The modulo wraps the last index:
        // for J = 39 it is (39 + 1) % 40 = 0.
        EXPECT_EQ(TypeCastCache::Cast<Numbered<J>>(all[(J + 1) % all.size()]), nullptr);
      };
      (ownTypeOnly(std::integral_constant<size_t, I>{}), ...);
    }
  }(std::make_index_sequence<40>{});
}

// Another thread fills tables of its own (freed when it ends: the leak check sees them) and gets the
// same answers as the main thread.
TEST(TypeCastCacheTest, AThreadOfItsOwnCastsAsTheMainThreadDoes) {
  Plain plain;
  Button button;
  Component* objects[] = {&plain, &button};
  for (int round = 0; round < 2; ++round) {
    std::thread worker([&] {
      for (Component* object : objects) {
        EXPECT_EQ(TypeCastCache::Cast<Tappable>(object), dynamic_cast<Tappable*>(object));
        EXPECT_EQ(TypeCastCache::Cast<Lamp>(object), dynamic_cast<Lamp*>(object));
      }
    });
    // The worker refers to locals of this test, so it must end before they do. Joining here also
    // means the main thread's answer below is asked for after the worker is gone.
    worker.join();
    EXPECT_EQ(TypeCastCache::Cast<Tappable>(static_cast<Component*>(&button)), static_cast<Tappable*>(&button));
  }
}

TEST(TypeCastCacheTest, ObjectSearchesFindComponentsThroughTheirSecondBases) {
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->GetTransform());
  // Added before the Lamp, so the search for Glowing has to pass over a component that does not
  // match.
  root->AddComponent<Plain>();
  Lamp* lamp = root->AddComponent<Lamp>();
  Button* button = child->AddComponent<Button>();
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(root->GetComponent<Glowing>(), static_cast<Glowing*>(lamp));
    // GetComponent looks at the object alone; the Button sits on the child, and the InChildren
    // search below does find it.
    EXPECT_EQ(root->GetComponent<Tappable>(), nullptr);
    EXPECT_EQ(child->GetComponent<Tappable>(), static_cast<Tappable*>(button));
    // The root's component comes before the child's, and the Button counts as Glowing through
    // Lamp.
    EXPECT_EQ(root->GetComponentsInChildren<Glowing>(),
              (std::vector<Glowing*>{static_cast<Glowing*>(lamp), static_cast<Glowing*>(button)}));
    EXPECT_EQ(root->GetComponentInChildren<Tappable>(), static_cast<Tappable*>(button));
    EXPECT_EQ(Object::FindAllOfType<Tappable>(), (std::vector<Tappable*>{static_cast<Tappable*>(button)}));
  }
}

}  // namespace
}  // namespace engine::test
