/*
 * Checks how JSON files become typed assets, how loaded assets and failures are remembered, and
 * how assets are referenced, copied and instantiated. The fixture points the engine's asset
 * database at a temporary folder and registers two asset types; tests then write files and reach
 * them by path through Resources, AssetRef or the database itself. A path keeps its first answer,
 * whether an asset or a failure, so files must be written before the first load, and tests of
 * broken input use fresh paths.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/AssetDatabase.h"
#include "engine/core/AssetRef.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine::test {
namespace {

// Covers the ways of reading a field: a required number, an optional list and a list of nested
// objects.
class PriceList : public DataAsset {
 public:
  int price = 0;
  std::vector<int> steps;
  std::vector<int> tiers;  // the price of each tier object
  void Load(const FieldReader& fields, ObjectReadContext&) override {
    // A missing or mistyped price makes the whole load fail: the caller gets null, not a
    // half-filled asset.
    fields.Required("price", price);
    fields.Read("steps", steps);
    // The reader of an element knows its place in the list, so a tier without a price is reported
    // as 'tiers[1].price' and not just 'price'.
    for (const FieldReader& tier : fields.Elements("tiers")) {
      int tierPrice = 0;
      tier.Required("price", tierPrice);
      tiers.push_back(tierPrice);
    }
  }
};

// A second registered type, used to ask for an asset under the wrong type and to check that
// LoadAll filters by type.
class OtherAsset : public DataAsset {};

class AssetTest : public ::testing::Test {
 protected:
  // The test's name is part of the folder name, so tests running side by side don't write into or
  // delete each other's files.
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("pop-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  Engine engine;

  void SetUp() override {
    std::filesystem::create_directories(root);
    engine.Assets().SetRoot(root);
    // The registered names must match the "type" strings in the JSON below; any other name is an
    // unknown type and fails to load.
    TypeRegistry::RegisterAsset<PriceList>("PriceList");
    TypeRegistry::RegisterAsset<OtherAsset>("OtherAsset");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // Takes an asset path without its extension. The stream is a temporary that closes at the end of
  // its statement, so the file is complete before a test loads it.
  void Write(const std::string& path, const std::string& text) {
    const auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
};

TEST_F(AssetTest, LoadsOnceByPathWithAStableIdentity) {
  Write("Shop/Prices",
        R"({"type": "PriceList", "fields": {"price": 300, "steps": [1, 2], "tiers": [{"price": 5}, {"price": 7}]}})");
  Write("Shop/Named", R"({"type": "PriceList", "id": 77, "fields": {"price": 1}})");
  auto* prices = Resources::Load<PriceList>("Shop/Prices");
  ASSERT_NE(prices, nullptr);
  EXPECT_EQ(prices->price, 300);
  EXPECT_THAT(prices->steps, ::testing::ElementsAre(1, 2));
  EXPECT_THAT(prices->tiers, ::testing::ElementsAre(5, 7));
  EXPECT_EQ(Resources::Load<PriceList>("Shop/Prices"), prices);
  // Without an "id" in the file the identity is derived from the path, so it is the same on each
  // run; moving the file would change it. An explicit "id", such as 77 below, takes precedence.
  EXPECT_EQ(prices->AssetId(), DataAsset::IdentityOf("Shop/Prices"));
  EXPECT_EQ(Resources::Load<PriceList>("Shop/Named")->AssetId(), 77u);
  EXPECT_EQ(Resources::Load<OtherAsset>("Shop/Prices"), nullptr);  // wrong type reads as absent
}

TEST_F(AssetTest, LoadAllReturnsEveryAssetOfTheTypeBelowAFolder) {
  Write("Skins/a", R"({"type": "PriceList", "fields": {"price": 1}})");
  Write("Skins/deep/b", R"({"type": "PriceList", "fields": {"price": 2}})");
  Write("Skins/c", R"({"type": "OtherAsset", "fields": {}})");
  Write("Elsewhere/d", R"({"type": "PriceList", "fields": {"price": 4}})");
  std::vector<int> prices;
  for (PriceList* p : Resources::LoadAll<PriceList>("Skins")) prices.push_back(p->price);
  // "c" is left out for its type and "d" for its folder, while "deep/b" shows that subfolders are
  // searched. The order of the results is not part of the check.
  EXPECT_THAT(prices, ::testing::UnorderedElementsAre(1, 2));
}

TEST_F(AssetTest, BrokenAssetsAreReportedWithPathAndField) {
  const struct {
    const char* text;
    const char* fragment;
  } cases[] = {
      {R"({"type": "PriceList", "fields": {}})", "'price'"},
      {R"({"type": "PriceList", "fields": {"price": "cheap"}})", "'price'"},
      {R"({"type": "PriceList", "fields": {"price": 1, "steps": [1, "x"]}})", "'steps'"},
      {R"({"type": "PriceList", "fields": {"price": 1, "tiers": [{"price": 2}, {}]}})", "'tiers[1].price'"},
      {R"({"type": "PriceList", "fields": {"price": 1, "tiers": [{"price": 2}, 3]}})", "'tiers[1]'"},
      {R"({"type": "PriceList", "fields": {"price": 1, "tiers": {"price": 2}}})", "'tiers'"},
      {R"({"type": "Unheard", "fields": {}})", "Unheard"},
      {R"({"type": "PriceList", "fields": )", "item7.json:1:33: not valid JSON"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A new path for each case makes sure its own text is read, not the remembered failure of an
    // earlier one.
    const std::string path = "Broken/item" + std::to_string(n++);
    Write(path, c.text);
    LogCapture log;
    EXPECT_EQ(Resources::Load<PriceList>(path), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.fragment));
  }
  LogCapture log;
  EXPECT_EQ(Resources::Load<PriceList>("Missing/thing"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing/thing"));
}

// A reference reads its asset on the first Get() and never again, whether it loaded or not.
TEST_F(AssetTest, AReferenceReadsItsAssetOnFirstUseAndKeepsTheAnswer) {
  Write("Shop/Prices", R"({"type": "PriceList", "fields": {"price": 300}})");
  Write("Shop/Broken", R"({"type": "PriceList", "fields": {}})");
  const AssetRef<PriceList> prices(engine.Assets(), "Shop/Prices");
  // Making the reference must not load anything; the read waits for Get().
  EXPECT_FALSE(engine.Assets().IsLoaded("Shop/Prices"));
  EXPECT_FALSE(prices.IsResolved());
  ASSERT_NE(prices.Get(), nullptr);
  EXPECT_EQ(prices.Get()->price, 300);
  EXPECT_EQ(prices.Get(), Resources::Load<PriceList>("Shop/Prices"));
  EXPECT_FALSE(prices.IsBroken());

  LogCapture log;
  // One file exists but lacks its price, the other doesn't exist. Three Get() calls on each make
  // six in all, yet two errors are expected, because the database remembers the failure for later
  // references too.
  for (const char* path : {"Shop/Broken", "Shop/Gone"}) {
    SCOPED_TRACE(path);
    const AssetRef<PriceList> first(engine.Assets(), path), second(engine.Assets(), path);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);  // another reference to it: not read or reported again
    EXPECT_TRUE(first.IsBroken() && second.IsBroken());
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Shop/Broken: field 'price'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "asset not found: Shop/Gone"));

  // The file is fine and already loaded, but it holds a PriceList, so a reference of another type
  // gives null and counts as broken.
  const AssetRef<OtherAsset> otherType(engine.Assets(), "Shop/Prices");
  EXPECT_EQ(otherType.Get(), nullptr);
  EXPECT_TRUE(otherType.IsBroken());
  // An empty reference has nothing to read: it is resolved from the start, and its null is not a
  // failure. Use IsBroken() to tell it from a reference whose asset failed.
  const AssetRef<PriceList> nothing;
  EXPECT_TRUE(nothing.IsResolved() && !nothing.IsBroken());
  EXPECT_EQ(nothing.Get(), nullptr);
}

// Names() compares paths where there are any, so a reference can be matched with an asset without
// loading it. byPath still being unresolved after a successful match proves that.
TEST_F(AssetTest, AReferenceNamesAnAssetByPathWithoutReadingIt) {
  Write("Shop/Prices", R"({"type": "PriceList", "fields": {"price": 300}})");
  auto* made = engine.Assets().Add("Shop/Made", std::make_unique<PriceList>());
  const AssetRef<PriceList> byPath(engine.Assets(), "Shop/Made"), atHand(made), unread(engine.Assets(), "Shop/Prices");
  EXPECT_TRUE(byPath.Names(made));
  EXPECT_TRUE(atHand.Names(made));
  EXPECT_FALSE(byPath.IsResolved());
  EXPECT_FALSE(unread.Names(made));
  EXPECT_FALSE(unread.Names(nullptr));
  PriceList unnamed;  // made in code and never added: it has no path, so only itself is it
  EXPECT_TRUE(AssetRef<PriceList>(&unnamed).Names(&unnamed));
  EXPECT_FALSE(AssetRef<PriceList>(&unnamed).Names(made));
  EXPECT_FALSE(AssetRef<PriceList>().Names(&unnamed));

  // whether an asset is there, without reading it
  EXPECT_TRUE(engine.Assets().Exists("Shop/Prices"));
  // This asset was added from code and has no file, so Exists() has to look at the assets in
  // memory as well as at the folder.
  EXPECT_TRUE(engine.Assets().Exists("Shop/Made"));
  EXPECT_FALSE(engine.Assets().Exists("Shop/Gone"));
  EXPECT_FALSE(engine.Assets().IsLoaded("Shop/Prices"));
}

TEST_F(AssetTest, AssetsReadFromTextAreNotKept) {
  const std::unique_ptr<DataAsset> read =
      engine.Assets().ReadText("Shop/Text", R"({"type": "PriceList", "fields": {"price": 9}})");
  ASSERT_NE(dynamic_cast<PriceList*>(read.get()), nullptr);
  EXPECT_EQ(static_cast<PriceList*>(read.get())->price, 9);
  EXPECT_FALSE(engine.Assets().IsLoaded("Shop/Text"));
  LogCapture log;
  EXPECT_EQ(engine.Assets().ReadText("Shop/Text", "{\"type\": \"PriceList\",\n 1e309}"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Shop/Text:2:"));
  EXPECT_EQ(engine.Assets().ReadText("Shop/Text", R"({"type": "PriceList", "fields": {}})"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'price'"));
}

// The type name is 100000 characters long, and the message must stay under 400 while still showing
// how the name begins. Otherwise one bad file could flood the log.
TEST_F(AssetTest, WhatAFileHeldIsEchoedCut) {
  LogCapture log;
  EXPECT_EQ(engine.Assets().ReadText("Shop/Long", R"({"type": ")" + std::string(100000, 'T') + R"("})"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_LT(log.Lines()[0].text.size(), 400u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "names the unknown asset type 'TTT"));
}

// Changing the copy's price to 5 must leave the loaded asset at 300, because that same object is
// handed to everyone who loads the path.
TEST_F(AssetTest, AnInstantiatedCopyLeavesTheShippedAssetUntouched) {
  Write("Shop/Prices", R"({"type": "PriceList", "fields": {"price": 300}})");
  auto* shipped = Resources::Load<PriceList>("Shop/Prices");
  std::unique_ptr<DataAsset> copy = engine.Assets().Instantiate(*shipped);
  auto* typed = dynamic_cast<PriceList*>(copy.get());
  ASSERT_NE(typed, nullptr);
  typed->price = 5;
  EXPECT_EQ(shipped->price, 300);
}

// A copy is made by reading the source again, be it a file or the text given to ReadText. An asset
// made in code has no such source, so Instantiate gives null and callers must check for it.
TEST_F(AssetTest, CopiesComeFromTheFileFromTheTextReadOrNotAtAllForAssetsMadeInCode) {
  Write("Shop/Prices", R"({"type": "PriceList", "fields": {"price": 300}})");
  auto* fromFile = Resources::Load<PriceList>("Shop/Prices");
  std::unique_ptr<DataAsset> fromText = engine.Assets().ReadText("Shop/Text", R"({"type": "PriceList", "fields": {"price": 40}})");
  ASSERT_NE(fromFile, nullptr);
  ASSERT_NE(fromText, nullptr);
  struct Case {
    const char* name;
    const DataAsset* asset;
    int price;
  };
  for (const Case& c : {Case{"a file", fromFile, 300}, Case{"text", fromText.get(), 40}}) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<DataAsset> copy = engine.Assets().Instantiate(*c.asset);
    auto* typed = dynamic_cast<PriceList*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->price, c.price);
    // A copy keeps its link to the source, so it can be copied in turn with the same price.
    std::unique_ptr<DataAsset> copyOfCopy = engine.Assets().Instantiate(*typed);
    ASSERT_NE(copyOfCopy, nullptr);
    EXPECT_EQ(dynamic_cast<PriceList*>(copyOfCopy.get())->price, c.price);
  }
  PriceList made;
  EXPECT_EQ(engine.Assets().Instantiate(made), nullptr);
}

// The instances share a parent but are separate objects. The parent at (10, 0, 0) plus the root's
// own offset of (0, 1, 0) gives the world position (10, 1, 0), which shows that the template's
// position is taken relative to the parent.
TEST_F(AssetTest, TemplatesInstantiateFreshTreesUnderAParent) {
  Write("Templates/Toy", R"({"type": "ObjectTemplate", "fields": {"root": {"name": "Toy", "position": [0, 1, 0],
      "children": [{"name": "Piece"}]}}})");
  auto* toy = Resources::Load<ObjectTemplate>("Templates/Toy");
  ASSERT_NE(toy, nullptr);
  GameObject* table = GameObject::Create("Table");
  table->GetTransform().SetPosition({10, 0, 0});
  GameObject* first = toy->Instantiate(&table->GetTransform());
  GameObject* second = toy->Instantiate(&table->GetTransform());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetTransform().Parent(), &table->GetTransform());
  EXPECT_EQ(first->GetTransform().Position(), glm::vec3(10, 1, 0));
  EXPECT_NE(first->GetTransform().Find("Piece"), nullptr);
}

// Making the template runs nothing; the builder runs once per Instantiate, so two instances leave
// the count at 2. The root it receives already exists and carries the template's name. The builder
// captures the counter by reference, so the counter must outlive the calls.
TEST(ObjectTemplateTest, CodeBuiltTemplatesRunTheirBuilderPerInstance) {
  Engine engine;
  int built = 0;
  ObjectTemplate level("Level", [&](GameObject& root) {
    ++built;
    GameObject::Create("Part")->GetTransform().SetParent(&root.GetTransform(), false);
  });
  GameObject* a = level.Instantiate();
  GameObject* b = level.Instantiate();
  EXPECT_EQ(built, 2);
  EXPECT_EQ(a->Name(), "Level");
  EXPECT_NE(b->GetTransform().Find("Part"), nullptr);
}

}  // namespace
}  // namespace engine::test
