/*
 * Checks how the two kinds of singleton find their instance: a component is looked up in the scene
 * and created if absent, while a data asset must be the sole loaded one of its type and is not
 * created.
 */
#include <gtest/gtest.h>

#include "core/SingletonComponent.h"
#include "core/SingletonDataAsset.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace {

class CoinCounter : public SingletonComponent<CoinCounter> {
 public:
  // This text becomes part of the name of the created object.
  static constexpr const char* kTypeName = "Effects.CoinCounter";
};

class Catalogue : public SingletonDataAsset<Catalogue> {};

TEST(SingletonComponentTest, CreatesOneNamedObjectWhenNoneExists) {
  engine::Engine engine;
  CoinCounter* first = CoinCounter::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetGameObject().Name(), "SingleTon_ Effects.CoinCounter");
  EXPECT_EQ(CoinCounter::Instance(), first);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<CoinCounter>().size(), 1u);
}

TEST(SingletonComponentTest, PrefersTheSceneComponentAndLooksAgainOnceItIsGone) {
  engine::Engine engine;
  CoinCounter* authored = engine::GameObject::Create("Coins")->AddComponent<CoinCounter>();
  EXPECT_EQ(CoinCounter::Instance(), authored);
  engine::GameObject::Destroy(&authored->GetGameObject());
  // The frame carries out the destruction, after which Instance() must drop its old pointer and
  // look again.
  engine.Step();
  CoinCounter* replacement = CoinCounter::Instance();
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(replacement->GetGameObject().Name(), "SingleTon_ Effects.CoinCounter");
}

TEST(SingletonDataAssetTest, AnswersOnlyWhenExactlyOneIsLoaded) {
  engine::Engine engine;
  EXPECT_EQ(Catalogue::Instance(), nullptr);
  auto* only = engine.Assets().Add("A/Catalogue", std::make_unique<Catalogue>());
  EXPECT_EQ(Catalogue::Instance(), only);
  engine.Assets().Add("B/Catalogue", std::make_unique<Catalogue>());
  EXPECT_EQ(Catalogue::Instance(), only);  // cached
  // Clears the cached pointer and so forces a new search, which finds two assets and gives null
  // rather than picking either.
  Catalogue::SetInstance(nullptr);
  EXPECT_EQ(Catalogue::Instance(), nullptr);  // two candidates
}

}  // namespace
