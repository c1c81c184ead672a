/*
 * Checks the weighted draw of rewards and the loading of its data from JSON assets. The draw tests
 * build entries in memory; a subclass of RewardSystem replaces the random point with a chosen one,
 * so the borders between entries can be hit exactly, while one seeded run checks the real
 * distribution. The asset tests load the shipped config, then write small files to a temporary
 * root to see how bad fields are reported and that a missing reward is accepted.
 */
#include "core/RewardSystem.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/RewardConfig.h"
#include "core/RewardItemBase.h"
#include "core/RewardItemConfig.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"

namespace Vantorel::Core {
namespace {

constexpr const char* kNotFound = "!!!!!! Was not current found!!!!!!";

// A draw whose random point the test chooses.
class FixedPointRewardSystem : public RewardSystem {
 public:
  using RewardSystem::RewardSystem;
  // A negative value stands for the total of the weights, which the test then need not know.
  float point = 0;
  int checks = 0;

 protected:
  // Replaces the base check with a counter, so a test can see that it is called once per draw.
  void CheckWeights() override { ++checks; }
  float RandomPoint(float total) override { return point < 0 ? total : point; }
};

class RewardSystemTest : public testing::Test {
 protected:
  // Entries of the given weights, each with its own reward (or none where the weight is negative).
  std::vector<RewardItemConfig*> Entries(std::vector<float> weights) {
    std::vector<RewardItemConfig*> result;
    for (float weight : weights) {
      auto reward = std::make_unique<RewardItemBase>();
      // The count is the position plus one and identifies the reward drawn.
      reward->count = static_cast<unsigned>(result.size() + 1);
      auto entry = std::make_unique<RewardItemConfig>();
      // A negative weight is a mark for no reward; the entry gets weight 1 so that it can still be
      // drawn.
      entry->weightToDrop = weight < 0 ? 1 : weight;
      const std::string name = std::to_string(result.size());
      if (weight >= 0) entry->rewardItemBase = assets().Add("test/reward" + name, std::move(reward));
      result.push_back(assets().Add("test/entry" + name, std::move(entry)));
    }
    return result;
  }
  engine::AssetDatabase& assets() { return engine_.Assets(); }

  engine::Engine engine_;
};

TEST_F(RewardSystemTest, DrawsFollowTheWeights) {
  // A fixed seed makes the counts repeatable. The weights add up to 4, so the expected shares are
  // 1/4, 0, 1/4 and 1/2.
  engine::Random::InitState(7);
  const auto entries = Entries({1, 0, 1, 2});
  RewardSystem system(entries);
  int counts[4] = {};
  engine::LogCapture log;
  for (int i = 0; i < 8000; ++i) ++counts[system.GetRewardItem()->count - 1];
  EXPECT_EQ(counts[1], 0);
  EXPECT_NEAR(counts[3] / 8000.0, 0.5, 0.03);
  EXPECT_NEAR(counts[0] / 8000.0, 0.25, 0.03);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(RewardSystemTest, PointsPickTheFirstEntryWhoseRunningSumExceedsThem) {
  const auto entries = Entries({1, 0, 2});
  FixedPointRewardSystem system(entries);
  // The running sums are 1, 1 and 3. Point 0.99 is below the first, while 1 is below neither the
  // first nor the second, so the entry of weight 0 is passed over and the third is taken.
  const struct {
    float point;
    unsigned reward;
  } cases[] = {{0, 1}, {0.99f, 1}, {1, 3}, {2.9f, 3}};
  for (const auto& c : cases) {
    system.point = c.point;
    EXPECT_EQ(system.GetRewardItem()->count, c.reward) << c.point;
  }
  EXPECT_EQ(system.checks, 4);
}

TEST_F(RewardSystemTest, TheTotalItselfFallsBackToTheLastEntryWithAWarning) {
  const auto entries = Entries({1, 1, 0});
  FixedPointRewardSystem system(entries);
  // The point becomes 2 and the running sums are 1, 2 and 2, so none exceeds it. The last entry is
  // returned although its weight is 0.
  system.point = -1;
  engine::LogCapture log;
  EXPECT_EQ(system.GetRewardItem(), entries.back()->rewardItemBase);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, kNotFound));
}

TEST_F(RewardSystemTest, AnEntryWithoutARewardFallsBackToTheLastEntry) {
  const auto entries = Entries({-1, 1});
  FixedPointRewardSystem system(entries);
  engine::LogCapture log;
  // Point 0 selects the first entry, which has no reward, so the draw ends at the last one, with
  // count 2.
  EXPECT_EQ(system.GetRewardItem()->count, 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, kNotFound));
}

TEST_F(RewardSystemTest, AnEmptyListDrawsNothing) {
  RewardSystem system({});
  engine::LogCapture log;
  // There is no last entry to fall back on, so the answer is null.
  EXPECT_EQ(system.GetRewardItem(), nullptr);
  EXPECT_TRUE(log.Contains(kNotFound));
}

class RewardAssetTest : public testing::Test {
 protected:
  void SetUp() override { RewardConfig::RegisterAssetTypes(); }
  void Write(const std::string& path, const std::string& text) {
    const auto file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path root_ = std::filesystem::path(testing::TempDir()) / "reward-assets";
  engine::Engine engine_;
};

TEST_F(RewardAssetTest, TheShippedConfigLoadsWithEveryEntry) {
  auto* config = engine_.Assets().Load<RewardConfig>("Reward/RewardConfig");
  ASSERT_NE(config, nullptr);
  ASSERT_EQ(config->rewardItemConfigs.size(), 4u);
  for (const RewardItemConfig* entry : config->rewardItemConfigs) {
    ASSERT_NE(entry->rewardItemBase, nullptr);
    EXPECT_GT(entry->weightToDrop, 0);
    EXPECT_NE(entry->rewardItemBase->rewardType, RewardType::None);
  }
  EXPECT_EQ(config->rewardItemConfigs[0]->rewardItemBase->rewardType, RewardType::Soft);
  EXPECT_EQ(config->rewardItemConfigs[0]->rewardItemBase->count, 50u);
  RewardSystem system(config->rewardItemConfigs);
  EXPECT_NE(system.GetRewardItem(), nullptr);
}

TEST_F(RewardAssetTest, BrokenFieldsAreReportedWithFileAndField) {
  engine_.Assets().SetRoot(root_);
  const struct {
    const char* fields;
    const char* type;
    const char* message;
  } cases[] = {
      {R"({"rewardType": 4})", "RewardItemBase", "field 'rewardType': is out of range: 4"},
      {R"({"rewardType": "Gold"})", "RewardItemBase", "field 'rewardType': names no reward type"},
      {R"({"count": -2})", "RewardItemBase", "field 'count': must not be negative"},
      {R"({"weightToDrop": -1})", "RewardItemConfig", "field 'weightToDrop': must be a number >= 0"},
      {R"({"rewardItemBase": "missing/one"})", "RewardItemConfig", "field 'rewardItemBase'"},
  };
  int index = 0;
  for (const auto& c : cases) {
    const std::string path = "broken/" + std::to_string(index++);
    Write(path, std::string(R"({"type": ")") + c.type + R"(", "fields": )" + c.fields + "}");
    engine::LogCapture log;
    // One bad field makes the whole load fail with null, and the log has to name both the file and
    // the field.
    EXPECT_EQ(engine_.Assets().Load(path), nullptr) << c.fields;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path)) << c.fields;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.fields;
  }
}

TEST_F(RewardAssetTest, AnEntryMayHaveNoReward) {
  engine_.Assets().SetRoot(root_);
  Write("plain/empty", R"({"type": "RewardItemConfig", "fields": {"weightToDrop": 2.5}})");
  auto* entry = engine_.Assets().Load<RewardItemConfig>("plain/empty");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->rewardItemBase, nullptr);
  EXPECT_FLOAT_EQ(entry->weightToDrop, 2.5f);
}

}  // namespace
}  // namespace Vantorel::Core
