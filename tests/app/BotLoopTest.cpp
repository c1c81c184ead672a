#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/PrefsStore.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/net/support/LoopbackHttpServer.h"

namespace app::test {
namespace {

// The whole loop as a player meets it: thirty levels, and whatever screen comes after each one
// answered through its buttons by the bot's choice. The network check asks a loopback server, so a
// rewarded ad can really be watched. Every 7th level the bot also uses an overlay of the heads-up
// display: the settings, the wardrobe, the album (a simple replayed when one is saved), the roads.
struct LoopCase {
  std::string name;
  std::string choice;
  std::string settings;  // more --set options
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class BotLoopTest : public GameProcessTest, public ::testing::WithParamInterface<LoopCase> {
 protected:
  nlohmann::json ReadJson(const std::filesystem::path& file) const {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
  }
  // Analytics lines by event name (a ReportEvent's name, else the call).
  std::map<std::string, std::vector<nlohmann::json>> Analytics() const {
    std::map<std::string, std::vector<nlohmann::json>> byName;
    std::ifstream in(dir / "data" / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
      byName[entry.value("name", entry.value("call", ""))].push_back(entry);
    }
    return byName;
  }
  int StoredInt(const char* key) const {
    engine::PrefsStore store = engine::PrefsStore::Open(dir / "data");
    int value = -1;
    store.TryGetInt(key, value);
    return value;
  }
};

TEST_P(BotLoopTest, ThirtyLevelsWithEveryScreenAnsweredEndAtLevel31) {
  test_support::LoopbackHttpServer probe;
  probe.Respond("/ping", 200);
  const RunResult run = RunGame("", "--headless --autoplay 30 --ads simulated --seed 5 --bot-choice " + GetParam().choice +
                                        " " + GetParam().settings + " --probe-url " + probe.Url("/ping") + DataDir() + " --summary " +
                                        (dir / "summary.json").string());
  ASSERT_EQ(run.status, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
  const nlohmann::json summary = ReadJson(dir / "summary.json");
  EXPECT_EQ(summary.value("playerLevel", -1), 31);
  EXPECT_EQ(summary.value("levelsFailed", -1), 0);
  EXPECT_EQ(StoredInt("Player_level"), 31);
  EXPECT_FALSE(summary["screens"].empty()) << "no screen came between thirty levels";

  // every ordinary level is completed once, in order
  const auto analytics = Analytics();
  ASSERT_EQ(analytics.count("ReportLevelCompleted"), 1u);
  const auto& completed = analytics.at("ReportLevelCompleted");
  ASSERT_EQ(completed.size(), 30u);
  for (int level = 1; level <= 30; ++level) EXPECT_EQ(completed[level - 1].value("level", -1), level);

  // crystals are credited as they land, and a player who declines everything keeps them all
  const int credited = summary["crystalFlights"].value("credited", -1);
  const int crystals = StoredInt("Player_crystals");
  EXPECT_EQ(summary.value("crystals", -1), crystals);
  if (GetParam().choice == "skip") {
    EXPECT_EQ(crystals, credited);
  }
  if (GetParam().choice == "buy") {
    EXPECT_LT(crystals, credited);
  }

  // with the network up a watched ad keeps the single reward's skin: booked as taken by an ad
  int singleByAd = 0;
  for (const auto& [name, entries] : analytics)
    if (name.rfind("single_reward_", 0) == 0)
      for (const auto& entry : entries) singleByAd += entry.value("value", "") == "True";
  if (GetParam().choice == "ad") {
    EXPECT_GT(singleByAd, 0);
  }
  if (GetParam().choice == "skip") {
    EXPECT_EQ(singleByAd, 0);
  }

  // the overlays used on the way: sound and haptics switched off and on again end as they were, a
  // skin chosen in the wardrobe is an open one and was stored as selected (the next level's try-on
  // of a reward skin, or a later reward, may select another), the album paged
  const nlohmann::json& uses = summary["uses"];
  EXPECT_EQ(uses.value("sound", 0), 2);
  EXPECT_EQ(uses.value("haptics", 0), 2);
  EXPECT_EQ(StoredInt("GameSetting_Sound"), 1);
  EXPECT_EQ(StoredInt("GameSetting_Vibro"), 1);
  EXPECT_EQ(uses.value("page", 0), 1);
  const std::string skin = summary.value("skinSelected", "");
  if (!skin.empty()) {
    EXPECT_EQ(StoredInt(("Skin_open_" + skin).c_str()), 1) << skin;
    EXPECT_TRUE(summary.value("skinSelectedStored", false)) << skin;
  }
  if (GetParam().choice == "ad") {
    EXPECT_FALSE(skin.empty()) << "skins taken by ads leave one to choose in the wardrobe";
  }
  if (GetParam().settings.empty()) {
    EXPECT_EQ(uses.value("rate", 0), 1) << "the rate-us prompt comes at its level and is rated";
  } else {
    EXPECT_EQ(uses.value("simple", 0), 1) << "a saved simple is replayed from the album";
  }
}

// No rewarded ad can play: every screen the bot meets wanting an ad is left another way (a purchase,
// a refusal, a free way on), and the count says which; each screen is answered exactly once.
TEST_F(BotLoopTest, AnAdThatDoesNotTakeIsCountedAsWhatTheScreenWasLeftBy) {
  const RunResult run = RunGame("", "--headless --autoplay 12 --ads none --seed 5 --bot-choice ad" + DataDir() +
                                        " --summary " + (dir / "summary.json").string());
  ASSERT_EQ(run.status, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
  const nlohmann::json summary = ReadJson(dir / "summary.json");
  const nlohmann::json& answers = summary["answers"];
  EXPECT_FALSE(answers.contains("ad")) << answers.dump();
  int screens = 0, answered = 0;
  for (const auto& [name, count] : summary["screens"].items()) screens += count.get<int>();
  for (const auto& [name, count] : answers.items())
    if (name != "next") answered += count.get<int>();
  EXPECT_GT(screens, 0);
  EXPECT_EQ(answered, screens) << answers.dump();
}

// The bot's run takes longer frames while the game only waits; the game played is the same one as
// with a device's frames throughout: the same levels, crystals, screens and answers, the same
// analytics, in far fewer frames.
TEST_F(BotLoopTest, LongerFramesWhileTheGameWaitsPlayTheSameGame) {
  test_support::LoopbackHttpServer probe;
  probe.Respond("/ping", 200);
  struct Outcome {
    nlohmann::json summary;
    std::string analytics;
    int storedLevel = 0;
  };
  auto play = [&](const std::string& name, const std::string& extra) {
    std::filesystem::remove_all(dir / "data");
    const RunResult run = RunGame("", "--headless --autoplay 8 --ads simulated --seed 5 --bot-choice mix --probe-url " +
                                          probe.Url("/ping") + DataDir() + " --summary " + (dir / (name + ".json")).string() + extra);
    EXPECT_EQ(run.status, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    std::ifstream in(dir / "data" / "analytics.jsonl");
    return Outcome{ReadJson(dir / (name + ".json")), std::string(std::istreambuf_iterator<char>(in), {}), StoredInt("Player_level")};
  };
  const Outcome device = play("device", " --device-frames");
  const Outcome longer = play("longer", "");
  for (const char* key : {"playerLevel", "levelsPlayed", "bonusLevelsPlayed", "crystals", "screens", "answers", "uses", "skinSelected"})
    EXPECT_EQ(longer.summary[key], device.summary[key]) << key;
  EXPECT_EQ(longer.storedLevel, 9);
  EXPECT_EQ(longer.storedLevel, device.storedLevel);
  EXPECT_FALSE(device.analytics.empty());
  EXPECT_EQ(longer.analytics, device.analytics);
  EXPECT_LT(longer.summary.value("frames", 0) * 2, device.summary.value("frames", 0));
}

INSTANTIATE_TEST_SUITE_P(Choices, BotLoopTest,
                         ::testing::Values(LoopCase{"Skip", "skip", ""}, LoopCase{"Buy", "buy", ""},
                                           LoopCase{"Ad", "ad", ""}, LoopCase{"Mix", "mix", ""},
                                           // simples saved for free, so the album has one to replay
                                           LoopCase{"HallOfFame", "skip", "--set isEnableHallFame=1 --set isFreeSaveSimple=1"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace app::test
