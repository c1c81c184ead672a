/*
 * Holds the shipped assets and the tools that make and check them to each other. The first tests
 * run the checker over the real assets directory and compare the generator's documents with the
 * files there. The fixture copies part of that directory to a temporary root, where a test reads a
 * JSON file, damages it, writes it back and runs the checker on the copy. Each run builds its own
 * engine, so an edit shows in the next run. The last tests call the skin painting functions
 * directly and need no files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <tuple>
#include <unistd.h>
#include <set>

#include <nlohmann/json.hpp>

#include "tools/contentgen/ContentCheck.h"
#include "tools/contentgen/ContentSetGenerator.h"
#include "tools/contentgen/SkinArt.h"

namespace {

using ::testing::HasSubstr;

// Good results are counted by kind; the others are appended to `broken`, one line each. The string
// is not cleared here, so the caller passes an empty one.
std::map<std::string, int> CountGood(const std::vector<ContentCheck::Result>& results, std::string& broken) {
  std::map<std::string, int> good;
  for (const ContentCheck::Result& result : results) {
    if (result.ok)
      ++good[result.kind];
    else
      broken += result.path + ": " + result.detail + "\n";
  }
  return good;
}

TEST(ContentCheckTest, EveryShippedScheduleSkinRankColourSetAndGradientSetIsGood) {
  std::string broken;
  std::map<std::string, int> good = CountGood(ContentCheck::Run(POP_ASSETS_DIR), broken);
  // Comparing the text instead of a flag makes a failure print each broken path with its reason.
  EXPECT_EQ(broken, "");
  // Exactly six, because the checker walks a fixed table of six schedules. The other kinds have
  // lower bounds, so content can be added without touching the test. A kind with no good result
  // reads as 0 and fails.
  EXPECT_EQ(good["schedule"], 6);
  EXPECT_GE(good["skin"], 12 + 10);
  EXPECT_GE(good["rank"], 8);
  EXPECT_GE(good["colour set"], 6);
  EXPECT_GE(good["gradient set"], 13);
  EXPECT_GE(good["level"], 150);
}

TEST(ContentCheckTest, TheCommittedContentIsWhatTheGeneratorWrites) {
  ContentSetGenerator generator;
  // The bonus levels found on disk are the generator's input, so adding one without running the
  // generator again fails here.
  generator.Generate(ContentSetGenerator::BonusLevelsIn(POP_ASSETS_DIR));
  for (const ContentSetGenerator::File& file : generator.files) {
    std::ifstream in(std::filesystem::path(POP_ASSETS_DIR) / (file.path + ".json"));
    // Stops at the first missing file, since parsing a stream that did not open would throw.
    ASSERT_TRUE(in) << file.path;
    // Parsed documents are compared, so indentation and key order do not matter. Only the data
    // files are covered, not the pictures.
    EXPECT_EQ(nlohmann::json::parse(in), file.document) << file.path;
  }
}

// A copy of the shipped data with one schedule broken the way a hand edit could break it.
class BrokenScheduleTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's copy.
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("contentgen-" + std::to_string(::getpid()));
  const std::string schedule = "Data Manager/Rewards/LevelRewardDataWithRankSystemCurrency_v_1_0_3";

  void SetUp() override {
    // Clears what an interrupted run may have left: the copy below does not overwrite and would
    // fail on a file already there.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    for (const char* folder : {"Data Manager", "Levels", "sounds", "Skins", "HallFame"})
      std::filesystem::copy(std::filesystem::path(POP_ASSETS_DIR) / folder, root / folder,
                            std::filesystem::copy_options::recursive);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  nlohmann::json Read() {
    std::ifstream in(root / (schedule + ".json"));
    return nlohmann::json::parse(in);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next check reads it.
  void Write(const nlohmann::json& document) { std::ofstream(root / (schedule + ".json")) << document.dump(2); }
  // Runs the whole check for one path. "not listed" keeps a path the checker never reported apart
  // from a good one.
  std::string DetailOf(const std::string& path) {
    for (const ContentCheck::Result& result : ContentCheck::Run(root))
      if (result.path == path) return result.ok ? "ok" : result.detail;
    return "not listed";
  }
};

TEST_F(BrokenScheduleTest, NoHallOfFameEntryAndAFallingLevelAreNamed) {
  nlohmann::json document = Read();
  nlohmann::json& list = document["fields"]["m_levelRewardItems"];
  nlohmann::json kept = nlohmann::json::array();
  for (const nlohmann::json& entry : list)
    if (entry["m_typeReward"] != "HallFame") kept.push_back(entry);
  // Two neighbours trade places, so the needed level drops once in the list. Both faults must then
  // turn up in the one detail text.
  std::swap(kept[3], kept[4]);
  list = kept;
  Write(document);
  const std::string detail = DetailOf(schedule);
  EXPECT_NE(detail.find("no HallFame entry while the hall of fame is on"), std::string::npos) << detail;
  EXPECT_NE(detail.find("does not ascend"), std::string::npos) << detail;
}

TEST_F(BrokenScheduleTest, AnEmptyListAndAMissingSkinAreNamed) {
  nlohmann::json document = Read();
  document["fields"]["m_levelRewardItems"] = nlohmann::json::array();
  Write(document);
  EXPECT_NE(DetailOf(schedule).find("its reward list is empty"), std::string::npos);
  // The outer braces make a list of one entry, and the inner pairs make that entry an object.
  document["fields"]["m_levelRewardItems"] = {{{"m_typeReward", "Single"}, {"m_needLevel", 3},
                                               {"m_reward", "Data Manager/Skins/PopIt/NoSuchSkin"}}};
  Write(document);
  const std::string detail = DetailOf(schedule);
  EXPECT_NE(detail.find("did not load"), std::string::npos) << detail;
}

// The game reads a level's recipe only when the level comes up; the check reads every one named.
TEST_F(BrokenScheduleTest, ABrokenAndAMissingRecipeAreNamed) {
  const std::string broken = "Levels/Recipes/Easy/HeartHalves", missing = "Levels/Recipes/Base/AppleSixTiles";
  const std::filesystem::path brokenFile = root / (broken + ".json");
  std::ifstream in(brokenFile);
  nlohmann::json recipe = nlohmann::json::parse(in);
  // Closed before the same file is opened again for writing.
  in.close();
  recipe["fields"]["outline"] = "spiral";
  std::ofstream(brokenFile) << recipe.dump(2);
  std::filesystem::remove(root / (missing + ".json"));
  std::map<std::string, std::string> levels;
  for (const ContentCheck::Result& result : ContentCheck::Run(root))
    if (result.kind == "level") levels[result.path] = result.ok ? "ok" : result.detail;
  EXPECT_THAT(levels[broken], HasSubstr("unknown shape 'spiral'"));
  EXPECT_THAT(levels[missing], HasSubstr("asset not found"));
  // An untouched recipe stays good: the errors of one level must not leak into another's result.
  EXPECT_EQ(levels["Levels/Recipes/Easy/HeartThirds"], "ok");
}

TEST(SkinArtTest, TheSameLookAlwaysGivesTheSamePixelsAndEveryLookDiffers) {
  std::set<std::uint32_t> centres;
  for (const auto* looks : {&SkinArt::PopItLooks(), &SkinArt::TableLooks()})
    for (const SkinArt::Look& look : *looks) {
      const engine::Image first = SkinArt::Texture(look), second = SkinArt::Texture(look);
      EXPECT_EQ(first.Pixels(), second.Pixels()) << look.name;
      EXPECT_GT(first.CountDistinctColors(64), 1) << look.name;
      // an average colour of its own, so two skins never look alike on a card
      std::uint64_t sum[3] = {0, 0, 0};
      // Four bytes a pixel; the fourth, alpha, is left out of the sum.
      for (size_t i = 0; i < first.Pixels().size(); i += 4)
        for (int c = 0; c < 3; ++c) sum[c] += first.Pixels()[i + static_cast<size_t>(c)];
      const std::uint64_t n = first.Pixels().size() / 4;
      // Each mean is cut to 4 bits and the three are packed into 12: a mean of (200, 100, 50)
      // gives 12, 6, 3, that is 0xC63.
      centres.insert(static_cast<std::uint32_t>((sum[0] / n / 16) << 8 | (sum[1] / n / 16) << 4 | (sum[2] / n / 16)));
    }
  EXPECT_GE(SkinArt::PopItLooks().size(), 12u);
  EXPECT_GE(SkinArt::TableLooks().size(), 10u);
  // Up to three looks may share a coarse average with another: 22 looks need at least 19 values.
  EXPECT_GE(centres.size(), SkinArt::PopItLooks().size() + SkinArt::TableLooks().size() - 3);
}

// The table repeats its texture, so each look must carry on across the edges of its square.
TEST(SkinArtTest, TableLooksTileWithoutASeam) {
  for (const SkinArt::Look& look : SkinArt::TableLooks()) {
    int seams = 0;
    for (int i = 0; i < 64; ++i) {
      const float t = (static_cast<float>(i) + 0.37f) / 64;
      // Each t is tried across both edges, one whole tile further in u and then in v, so `paint`
      // must accept coordinates up to almost 2.
      for (auto [u, v, du, dv] : {std::tuple{t, 0.3f, 1.0f, 0.0f}, {0.6f, t, 0.0f, 1.0f}}) {
        const SkinArt::Rgb a = look.paint(u, v), b = look.paint(u + du, v + dv);
        if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.03f) ++seams;
      }
    }
    EXPECT_EQ(seams, 0) << look.name;
  }
}

}  // namespace
