/*
 * Calls the game's analytics functions and compares the lines they leave in the analytics file
 * with the expected JSON. The player's level comes from the preferences and the kind of a skin
 * from a replaceable resolver, and both end up in the event names. Most tests use the resolver
 * installed by SetUp; the last one removes it to exercise the lookup by asset type name.
 */
#include "publisher/GameAnalytics.h"

#include <memory>

#include <gtest/gtest.h>

#include "content/PlayerData.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using nlohmann::json;

// A skin asset as the asset files name it.
class NamedTypeAsset : public engine::DataAsset {};

class GameAnalyticsTest : public PublisherFixture {
 protected:
  void SetUp() override {
    StartReady();
    engine::PlayerPrefs::SetInt(PlayerData::CONST_PLAYER_LEVEL, 7);
    // The resolver compares addresses, so these assets need no registered type; other_ and null
    // both come out as Unknown.
    GameAnalytics::SetSkinKindOf([this](const engine::DataAsset* skin) {
      if (skin == &popIt_) return GameAnalytics::SkinKind::PopIt;
      if (skin == &table_) return GameAnalytics::SkinKind::Table;
      return GameAnalytics::SkinKind::Unknown;
    });
  }
  // The resolver is shared static state and captures this fixture, so it must be removed before
  // the fixture is destroyed.
  void TearDown() override { GameAnalytics::SetSkinKindOf(nullptr); }
  static json Event(const char* name, json value) { return {{"call", "ReportEvent"}, {"name", name}, {"value", value}}; }

  NamedTypeAsset popIt_, table_, other_;
};

TEST_F(GameAnalyticsTest, EveryEventCarriesThePlayersLevel) {
  GameAnalytics::AnalyticsStartLevel();
  GameAnalytics::AnalyticsCompleteLevel();
  GameAnalytics::AnalyticsStartBonusLevel();
  GameAnalytics::AnalyticsMiniShopSelectCell(1, &table_);
  GameAnalytics::AnalyticsMiniShopSelectCell(3, &popIt_);
  GameAnalytics::AnalyticsSelectSingleReward(false, &popIt_);
  GameAnalytics::AnalyticsSelectSingleReward(true, &table_);
  GameAnalytics::AnalyticsSelectSimpleDimpleLevel(true);
  GameAnalytics::AnalyticsSelectSimpleDimpleLevel(false);
  // The names are not uniform: the mini shop joins kind and level as in table7, the single reward
  // writes table_7. Booleans are sent as the strings True and False, cell numbers as numbers.
  const std::vector<json> expected = {
      {{"call", "ReportLevelStarted"}, {"level", 7}},
      {{"call", "ReportLevelCompleted"}, {"level", 7}, {"score", 0}},
      Event("bonus_level_start", 7),
      Event("mini_shop_table7_level", 1),
      Event("mini_shop_popit7_level", 3),
      Event("single_reward_popit_7_level", "False"),
      Event("single_reward_table_7_level", "True"),
      Event("simple_dimple_level_7_level", "True"),
      Event("simple_dimple_level_7_level", "False"),
  };
  // Comparing the whole list also pins the order of the calls and rules out extra lines.
  EXPECT_EQ(AnalyticsLines(), expected);
}

TEST_F(GameAnalyticsTest, ALevelIsCompletedOncePerLevelBuilt) {
  GameAnalytics::AnalyticsStartLevel();
  GameAnalytics::AnalyticsCompleteLevel();
  // No level was started since the last completion, so this call must add no line.
  GameAnalytics::AnalyticsCompleteLevel();
  engine::PlayerPrefs::SetInt(PlayerData::CONST_PLAYER_LEVEL, 8);
  GameAnalytics::AnalyticsStartLevel();
  GameAnalytics::AnalyticsCompleteLevel();
  int completions = 0;
  // Each comparison adds 0 or 1; three completion calls around two starts must count to 2.
  for (const json& line : AnalyticsLines()) completions += line["call"] == "ReportLevelCompleted";
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(AnalyticsLines().back()["level"], 8);
}

TEST_F(GameAnalyticsTest, ASkinOfNeitherKindIsReportedAsUnknownAndSendsNothing) {
  other_.SetName("Odd");
  engine::LogCapture log;
  GameAnalytics::AnalyticsMiniShopSelectCell(2, &other_);
  GameAnalytics::AnalyticsSelectSingleReward(true, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown type Odd"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown type null"));
  EXPECT_TRUE(AnalyticsLines().empty());
}

TEST_F(GameAnalyticsTest, ByDefaultTheKindComesFromTheAssetTypeName) {
  // Clearing the resolver brings back the default, which goes by the type name of the asset.
  GameAnalytics::SetSkinKindOf(nullptr);
  // The registration lets the loader build a NamedTypeAsset for the type named in Wood.json, and
  // that name is what makes the skin a table.
  engine::TypeRegistry::RegisterAsset<NamedTypeAsset>("TableSkinItem");
  const auto root = data_ / "assets";
  Write(root / "Skins" / "Wood.json", R"({"type": "TableSkinItem", "fields": {}})");
  engine_.Assets().SetRoot(root);
  GameAnalytics::AnalyticsMiniShopSelectCell(2, engine_.Assets().Load("Skins/Wood"));
  ASSERT_EQ(AnalyticsLines().size(), 1u);
  EXPECT_EQ(AnalyticsLines()[0], Event("mini_shop_table7_level", 2));
}

}  // namespace
