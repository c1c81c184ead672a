/*
 * Runs the game binary through RunGame and judges it by its exit status, its output, the JSON
 * summary and the files it leaves in the data folder. Each run is a new process, so progress
 * passes between runs only through the test's folder: runs that share DataDir() go on from one
 * another. Tests that need a network talk to a loopback server inside the test process. The last
 * test starts no game and calls the network check directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "core/Network.h"
#include "core/NetworkService.h"
#include "engine/core/Engine.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/net/support/LoopbackHttpServer.h"

namespace app::test {
namespace {

using namespace std::chrono_literals;

// The whole game, started as a player or the bot would start it.
class GameSessionTest : public GameProcessTest {
 protected:
  // The leading space lets this be appended straight to the other arguments, as with DataDir().
  std::string Summary(const char* name) const { return " --summary " + (dir / name).string(); }
  // With exceptions switched off, a missing or broken file gives a discarded JSON value instead of
  // a parse error.
  nlohmann::json ReadSummary(const char* name) const {
    std::ifstream in(dir / name);
    return nlohmann::json::parse(in, nullptr, false);
  }
  // Counts matching lines, not matches: a line that holds the text twice adds one. A file that
  // can't be opened counts as 0.
  int CountLines(const std::filesystem::path& file, const std::string& text) const {
    std::ifstream in(file);
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos;
    return count;
  }
};

// A fresh folder starts the player at level 1, so three levels lead to 4. The second run gets the
// same data folder and plays one more, which gives 5; had progress not been saved, it would end at
// 2.
TEST_F(GameSessionTest, TheBotPlaysItsLevelsAndTheNextSessionGoesOnFromWhereItStopped) {
  const RunResult first = RunGame("", "--headless --autoplay 3 --seed 7" + DataDir() + Summary("first.json"));
  ASSERT_EQ(first.status, 0) << first.output;
  const nlohmann::json summary = ReadSummary("first.json");
  // The fallback of -1 can't equal an expected count, so a key missing from the summary fails the
  // check.
  EXPECT_EQ(summary.value("levelsPlayed", -1), 3) << summary.dump();
  EXPECT_EQ(summary.value("levelsFailed", -1), 0);
  EXPECT_EQ(summary.value("playerLevel", -1), 4);
  EXPECT_GT(summary["pops"].value("PopIt", 0), 0);
  EXPECT_EQ(CountLines(dir / "data" / "analytics.jsonl", "ReportLevelCompleted"), 3);

  const RunResult second = RunGame("", "--headless --autoplay 1" + DataDir() + Summary("second.json"));
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(ReadSummary("second.json").value("playerLevel", -1), 5);
}

TEST_F(GameSessionTest, QuittingAtTheFirstLevelFrameReportsTheStartUpAndThePeakMemory) {
  const RunResult run = RunGame("", "--headless --quit-at-first-level" + DataDir() + Summary("start.json"));
  ASSERT_EQ(run.status, 0) << run.output;
  const nlohmann::json summary = ReadSummary("start.json");
  // Presence and type are asserted before the value is read: the const operator[] must not be used
  // with an absent key, and get<double>() throws on something that isn't a number.
  ASSERT_TRUE(summary.contains("startup_ms")) << summary.dump();
  ASSERT_TRUE(summary["startup_ms"].is_number()) << summary.dump();
  EXPECT_GT(summary["startup_ms"].get<double>(), 0);
  // the run ends within a few frames of the level's first; the bot's 3 levels take hundreds
  EXPECT_LT(summary.value("frames", 1000), 60) << summary.dump();
  EXPECT_EQ(summary.value("playerLevel", -1), 1);
  // The fallbacks are picked to fail: a missing peak_rss_kb reads as 0, below the bound, and a
  // missing frames reads as 1000, above its own.
  EXPECT_GT(summary.value("peak_rss_kb", 0), 1000);
}

// The bonus level asked for is played first and counted apart; its end moves the player on as the
// end of any bonus level does, and the one ordinary level follows.
TEST_F(GameSessionTest, ABonusLevelIsPlayedFirstAndCountedApart) {
  const RunResult run = RunGame("", "--headless --autoplay 1 --bonus 0 --set stressType=2" + DataDir() + Summary("bonus.json"));
  ASSERT_EQ(run.status, 0) << run.output;
  const nlohmann::json summary = ReadSummary("bonus.json");
  EXPECT_EQ(summary.value("bonusLevelsPlayed", -1), 1) << summary.dump();
  EXPECT_EQ(summary.value("levelsPlayed", -1), 1);
  // From level 1, the bonus level moves the player to 2 and the ordinary one to 3, though
  // levelsPlayed counts only the latter.
  EXPECT_EQ(summary.value("playerLevel", -1), 3);
}

struct Refusal {
  const char* name;
  std::string settingsText;  // written to settings.json when not empty
  std::string arguments;
  std::string named;  // the message must name this
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

// Adding WithParamInterface to the fixture gives TEST_P the same folder and helpers as the plain
// tests.
class GameSessionRefusesTest : public GameSessionTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(GameSessionRefusesTest, ExitsWith2AndNamesWhatIsWrong) {
  const Refusal& refusal = GetParam();
  // With an empty text no file is written, yet --settings still points at it; that is how the
  // missing-file row works.
  if (!refusal.settingsText.empty()) std::ofstream(dir / "settings.json") << refusal.settingsText;
  const std::string settings = " --settings " + (dir / "settings.json").string();
  const RunResult run = RunGame("", "--headless --frames 1" + DataDir() + settings + " " + refusal.arguments);
  EXPECT_EQ(run.status, 2) << run.output;
  size_t times = 0;
  // Counts each place where the text occurs, moving on one character after a match, so a reason
  // printed twice fails just as a missing one does.
  for (size_t at = run.output.find(refusal.named); at != std::string::npos; at = run.output.find(refusal.named, at + 1))
    ++times;
  EXPECT_EQ(times, 1u) << "the reason is given once:\n" << run.output;
}

// The positions are line and column. In the 1e309 row the number fills columns 34 to 38 and is
// reported at its last character, being beyond the largest double, about 1.8e308. In the nesting
// row 18 characters come before the first bracket, so column 274 is the 256th bracket: the parser
// stops there instead of descending through all 100000.
INSTANTIATE_TEST_SUITE_P(
    Inputs, GameSessionRefusesTest,
    ::testing::Values(Refusal{"bonus_beyond_the_last", R"({"game_settings": {}})", "--bonus 999", "--bonus 999"},
                      Refusal{"settings_not_json", R"({"game_settings": {)", "", "settings.json:"},
                      Refusal{"settings_missing", "", "", "settings.json"},
                      Refusal{"settings_beyond_double", R"({"game_settings": {"stressType": 1e309}})", "",
                              "settings.json:1:38: not valid JSON"},
                      Refusal{"settings_nested_too_deep", "{\"game_settings\": " + std::string(100000, '['), "",
                              "settings.json:1:274: not valid JSON"},
                      Refusal{"override_without_value", R"({"game_settings": {}})", "--set levelGenerateType=x",
                              "levelGenerateType"},
                      Refusal{"override_of_an_unknown_key", R"({"game_settings": {}})", "--set foo=bar",
                              "the unknown key 'foo'"}),
    [](const auto& info) { return std::string(info.param.name); });

// A number out of range is only reported and the run still ends with 0, whereas the text "x" for
// the same key is refused with 2 in the table above.
TEST_F(GameSessionTest, ASettingOutOfRangeIsNamedAndTheGamePlaysOnWithTheShippedValue) {
  const RunResult run = RunGame("", "--headless --autoplay 1 --set levelGenerateType=7" + DataDir());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("levelGenerateType has the invalid value 7"), std::string::npos) << run.output;
}

TEST_F(GameSessionTest, ASkinIsTriedForTheSessionAndAnUnknownOneIsNamed) {
  const RunResult run = RunGame("", "--headless --autoplay 1 --skin Wood" + DataDir());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("trying the skin Wood"), std::string::npos) << run.output;
  const RunResult unknown = RunGame("", "--headless --autoplay 1 --skin Plaid" + DataDir());
  EXPECT_EQ(unknown.status, 0) << unknown.output;
  EXPECT_NE(unknown.output.find("--skin Plaid: the game data has no skin of that name; the skins are: Classic"),
            std::string::npos)
      << unknown.output;
}

// The version and the hall-of-fame switch choose the schedule the game plays, as the settings table says.
TEST_F(GameSessionTest, TheSettingsChooseTheRewardSchedule) {
  // The closing quote in each schedule name is part of the match, so a longer name with the same
  // beginning doesn't pass. Version 1 with the hall of fame on expects the same schedule as
  // version 2 with it off.
  const struct {
    const char* sets;
    const char* schedule;
  } cases[] = {
      {"--set levelRewardVersion=2 --set isEnableHallFame=0", "LevelRewardDataWithCurrency_with_v_1_0_3'"},
      {"--set levelRewardVersion=2 --set isEnableHallFame=1", "LevelRewardDataWithRankSystemCurrency_v_1_0_3'"},
      {"--set levelRewardVersion=3 --set isEnableHallFame=1", "LevelRewardDataWithRankSystemWithoutCurrency_v_1_0_3'"},
      {"--set levelRewardVersion=3 --set isEnableHallFame=0", "LevelRewardDataWithoutCurrency_with_v_1_0_3'"},
      {"--set levelRewardVersion=5 --set isEnableHallFame=1", "LevelRewardDataWithoutCurrency_with_v_1_0_1_4'"},
      {"--set levelRewardVersion=1 --set isEnableHallFame=1", "LevelRewardDataWithCurrency_with_v_1_0_3'"},
  };
  // The runs share one data folder and so continue the same player; each case sets both keys
  // itself.
  for (const auto& c : cases) {
    const RunResult run = RunGame("", std::string("--headless --autoplay 1 ") + c.sets + DataDir());
    EXPECT_EQ(run.status, 0) << c.sets << run.output;
    EXPECT_NE(run.output.find(std::string("reward schedule 'Data Manager/Rewards/") + c.schedule), std::string::npos)
        << c.sets << "\n" << run.output;
  }
}

// The data folder is the player's to edit: a hostile settings file there is named and left out.
TEST_F(GameSessionTest, AHostileSettingsFileInTheDataFolderIsNamedAndTheGamePlaysOn) {
  // The fixture creates only the outer folder, and an ofstream doesn't create directories, so this
  // one must exist before the file is written.
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data" / "game_settings.json") << R"({"game_settings": {"stressType": -1e309}})";
  const RunResult run = RunGame("", "--headless --autoplay 1" + DataDir());
  EXPECT_EQ(run.status, 0) << run.output;
  // The minus sign moves the end of the number one column on from the --settings row, from 38 to
  // 39.
  EXPECT_NE(run.output.find("game_settings.json:1:39: not valid JSON"), std::string::npos) << run.output;
}

// The pops, merges and win of a level reach the sound device: SDL's disk driver keeps what it was sent.
TEST_F(GameSessionTest, APlayedLevelIsHeard) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const std::filesystem::path sound = dir / "audio.raw";
  // The prefix lands before the game's command, so the shell sets both SDL variables for xvfb-run
  // and what it starts. There is no --headless here: the game opens its window on the virtual
  // display, and -a picks a free display number.
  const RunResult run = RunGame("SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + sound.string() + " xvfb-run -a",
                                "--autoplay 1" + DataDir());
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream in(sound, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(bytes.empty()) << run.output;
  int loud = 0, clipped = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // Joins two bytes, low one first, into a signed 16-bit sample: 0x18 and 0xFC make 0xFC18,
    // which is -1000. The casts to uint8_t matter where char is signed, as a negative low byte
    // would otherwise fill the high bits with ones.
    const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
    // The comparison adds 1 or 0. A sample of exactly 1000 or -1000 doesn't count as loud.
    loud += sample > 1000 || sample < -1000;
    clipped += sample >= 32767 || sample <= -32767;
  }
  EXPECT_GT(loud, 1000) << "the sound device was sent silence";
  // the overlapping pops of a swipe must not add up to crackles (at full scale they clipped
  // a couple of hundred samples a level)
  EXPECT_LT(clipped, 32);
}

// Headless, the frames run far ahead of real time; the loading screen still waits for the remote
// settings, which are applied and kept for the next start.
TEST_F(GameSessionTest, HeadlessTheRemoteSettingsAreFetchedAppliedAndCached) {
  test_support::LoopbackHttpServer server;
  const std::string document = R"({"game_settings": {"countRotateSimple": 4, "levelGenerateType": 1}})";
  server.Respond("/config/settings.json", 200, document);
  const std::string url = server.Url("/config/settings.json");
  const RunResult run = RunGame("", "--headless --frames 30 --remote-settings " + url + DataDir());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("remote settings from " + url + " applied"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("timed out"), std::string::npos) << run.output;
  // Asserted before Requests()[0] is read, and it also shows that the settings were fetched just
  // once.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "GET");
  std::ifstream cached(dir / "data" / "game_settings.remote.json");
  // The cache must hold the server's document unchanged, byte for byte; the empty braces make the
  // end-of-stream iterator.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cached), {}), document);
}

// The network check behind rewarded ads asks the address of the command line, or nothing at all
// when the device is to be offline.
TEST(GameSessionNetworkTest, TheNetworkCheckProbesTheProbeUrlAndOfflineSendsNothing) {
  test_support::LoopbackHttpServer server;
  server.Respond("/ping", 200);
  engine::Engine engine;
  for (bool offline : {false, true}) {
    std::vector<std::string> args = {"--headless", "--probe-url", server.Url("/ping")};
    if (offline) args.push_back("--offline");
    const CommandLine::Result parsed = CommandLine::Parse(args);
    ASSERT_TRUE(parsed.run) << parsed.output;
    Vantorel::Core::Network::SetSettings(GameSession::NetworkSettingsFor(parsed.options));
    const auto check = Vantorel::Core::Network::StartOnlineTest();
    // When online there is a request to wait for; when offline there is none and the wait is
    // skipped. In both cases the result is read only after an engine step.
    if (auto request = check->Request()) {
      ASSERT_TRUE(request->Wait(10s));
    }
    engine.Step();
    ASSERT_TRUE(check->IsDone());
    EXPECT_EQ(check->Result(), !offline);
  }
  // SetSettings outlives the test, so the defaults are put back for whatever runs next in this
  // process.
  Vantorel::Core::Network::SetSettings({});
  // Two checks ran but one request arrived, so the offline one sent nothing.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "HEAD");
  EXPECT_EQ(server.Requests()[0].path, "/ping");
}

}  // namespace
}  // namespace app::test
