/*
 * Feeds argument lists to CommandLine::Parse and checks the Result it gives back: whether the
 * program should run, its exit code, the text to print and the parsed AppOptions. Two
 * parameterized suites keep accepted and refused inputs as tables, each row becoming a test of its
 * own. The plain tests after them cover choices that depend on several options together, and the
 * help and version answers. No game is started; the multisampling test only passes the options on
 * to GameRunner::MakeShellConfig.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

namespace app::test {
namespace {

// One accepted argument list. The list holds no program name, so an empty one means a start
// without arguments. A failing check reports no more than false, which is why the name has to tell
// the rows apart.
struct GoodCase {
  const char* name;
  std::vector<std::string> args;
  std::function<bool(const AppOptions&)> check;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GoodCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class CommandLineAcceptsTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(CommandLineAcceptsTest, ReadsTheValue) {
  const CommandLine::Result result = CommandLine::Parse(GetParam().args);
  // Stops here when the parse is refused, since the options would mean nothing then; the printed
  // output gives the parser's reason.
  ASSERT_TRUE(result.run) << result.output;
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(GetParam().check(result.options));
}

// The last argument turns each row's name into the test's suffix, so names must be unique and use
// only letters, digits and underscores. The seed row takes 2^64 - 1, the largest unsigned 64-bit
// value, which a parse through a signed type or a double would not keep.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineAcceptsTest,
    ::testing::Values(
        GoodCase{"defaults", {}, [](const AppOptions& o) {
                   // An unset ads option is not the same as AdsMode::None: it leaves the choice to
                   // EffectiveAds, tested further down.
                   return !o.headless && o.width == 540 && o.height == 960 && !o.frames && !o.safeArea && !o.seed &&
                          !o.ads && o.logLevel == engine::LogLevel::Info && o.dataDir.empty();
                 }},
        GoodCase{"headless_frames_screenshot", {"--headless", "--frames", "120", "--screenshot", "shot.png"},
                 [](const AppOptions& o) { return o.headless && o.frames == 120 && o.screenshot == "shot.png"; }},
        GoodCase{"size_fullscreen", {"--size", "1080x1920", "--fullscreen"},
                 [](const AppOptions& o) { return o.width == 1080 && o.height == 1920 && o.fullscreen; }},
        GoodCase{"safe_area", {"--safe-area", "0,88,0,34"},
                 [](const AppOptions& o) { return o.safeArea == SafeAreaInsets{0, 88, 0, 34}; }},
        GoodCase{"seed_zero_and_big", {"--seed", "18446744073709551615"},
                 [](const AppOptions& o) { return o.seed == 18446744073709551615ull; }},
        GoodCase{"log_level", {"--log-level", "warning"},
                 [](const AppOptions& o) { return o.logLevel == engine::LogLevel::Warning; }},
        GoodCase{"repeated_set_keeps_order_and_equals_in_value", {"--set", "a=1", "--set", "url=x=y", "--set", "empty="},
                 [](const AppOptions& o) {
                   using KV = std::pair<std::string, std::string>;
                   // Only the first equals sign splits, so "url=x=y" gives the key "url" and the
                   // value "x=y". An empty value is accepted, while an empty key is refused in the
                   // table below. Comparing whole vectors also checks the order.
                   return o.settingOverrides == std::vector<KV>{{"a", "1"}, {"url", "x=y"}, {"empty", ""}};
                 }},
        GoodCase{"network", {"--remote-settings", "https://example.com/s.json", "--probe-url", "http://a.b", "--offline"},
                 [](const AppOptions& o) {
                   // Both http and https pass; a file address or one without a scheme is refused
                   // below.
                   return o.remoteSettingsUrl == "https://example.com/s.json" && o.probeUrl == "http://a.b" && o.offline;
                 }},
        GoodCase{"ads_and_bot", {"--ads", "simulated", "--autoplay", "3", "--bonus", "0", "--summary", "s.json"},
                 [](const AppOptions& o) {
                   // Zero is a valid bonus level, unlike --frames, where 0 is refused.
                   return o.ads == AdsMode::Simulated && o.autoplayLevels == 3 && o.bonusLevel == 0 &&
                          o.summaryFile == "s.json" && !o.quitAtFirstLevel;
                 }},
        GoodCase{"quit_at_first_level", {"--quit-at-first-level"}, [](const AppOptions& o) { return o.quitAtFirstLevel; }},
        GoodCase{"equals_form_and_files", {"--data-dir=/tmp/d", "--settings=g.json", "--showcase", "--ads=none"},
                 [](const AppOptions& o) {
                   // An option joined to its value by an equals sign must read the same as the
                   // two-argument form used in the rows above.
                   return o.dataDir == "/tmp/d" && o.settingsFile == "g.json" && o.showcase && o.ads == AdsMode::None;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  std::vector<std::string> args;
  const char* mentions;  // the reason names the option or the value at fault
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class CommandLineRejectsTest : public ::testing::TestWithParam<BadCase> {};

// The reason and the usage arrive in one output string, and an option name found in it stands for
// the usage. The checks are EXPECTs, so one run shows everything that is off in a row.
TEST_P(CommandLineRejectsTest, PrintsTheReasonAndTheUsageAndExitsWith2) {
  const CommandLine::Result result = CommandLine::Parse(GetParam().args);
  EXPECT_FALSE(result.run);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.output.find(GetParam().mentions), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("--headless"), std::string::npos) << "usage is missing";
}

// Numbers must be read to their last character: "540x960px" is refused although it begins with a
// good size. A seed of -1 must be refused rather than wrap round to 2^64 - 1.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineRejectsTest,
    ::testing::Values(BadCase{"unknown_option", {"--turbo"}, "--turbo"},
                      BadCase{"stray_argument", {"level1"}, "level1"},
                      BadCase{"size_without_x", {"--size", "540"}, "540"},
                      BadCase{"size_zero", {"--size", "0x960"}, "0x960"},
                      BadCase{"size_trailing_text", {"--size", "540x960px"}, "540x960px"},
                      BadCase{"size_missing_value", {"--size"}, "--size"},
                      BadCase{"frames_zero", {"--frames", "0"}, "--frames"},
                      BadCase{"frames_text", {"--frames", "ten"}, "ten"},
                      BadCase{"frames_negative", {"--frames", "-5"}, "--frames"},
                      BadCase{"safe_area_three_fields", {"--safe-area", "1,2,3"}, "1,2,3"},
                      BadCase{"safe_area_negative", {"--safe-area", "0,-1,0,0"}, "0,-1,0,0"},
                      BadCase{"seed_negative", {"--seed", "-1"}, "--seed"},
                      BadCase{"log_level_unknown", {"--log-level", "verbose"}, "verbose"},
                      BadCase{"set_without_equals", {"--set", "volume"}, "volume"},
                      BadCase{"set_without_key", {"--set", "=3"}, "=3"},
                      BadCase{"ads_unknown", {"--ads", "always"}, "always"},
                      BadCase{"msaa_unknown", {"--msaa", "8"}, "--msaa"},
                      BadCase{"url_without_scheme", {"--probe-url", "example.com"}, "example.com"},
                      BadCase{"url_other_scheme", {"--remote-settings", "file:///etc/passwd"}, "file:///etc/passwd"},
                      BadCase{"autoplay_negative", {"--autoplay", "-2"}, "--autoplay"},
                      BadCase{"flag_with_odd_value", {"--headless=maybe"}, "maybe"}),
    [](const auto& info) { return std::string(info.param.name); });

// An explicit --ads wins over everything. Without it, --headless or --autoplay gives None and a
// plain window start gives Simulated; so "--autoplay 3" alone yields None, but adding "--ads
// simulated" brings the ads back.
TEST(CommandLineTest, AdvertisementsAreSimulatedOnlyForAPlayerInTheWindowUnlessAskedFor) {
  struct Case {
    std::vector<std::string> args;
    AdsMode expected;
  };
  const Case cases[] = {
      {{}, AdsMode::Simulated},
      {{"--headless"}, AdsMode::None},
      {{"--autoplay", "3"}, AdsMode::None},
      {{"--ads", "none"}, AdsMode::None},
      {{"--headless", "--ads", "simulated"}, AdsMode::Simulated},
      {{"--autoplay", "3", "--ads", "simulated"}, AdsMode::Simulated},
  };
  for (const Case& c : cases) {
    const CommandLine::Result result = CommandLine::Parse(c.args);
    ASSERT_TRUE(result.run) << result.output;
    EXPECT_EQ(result.options.EffectiveAds(), c.expected) << ::testing::PrintToString(c.args);
  }
}

// The order of precedence is --msaa first, then the picture options, then Auto. With "--screenshot
// shot.png" alone the result is On; with "--msaa off" added it is Off.
TEST(CommandLineTest, EdgesAreSmoothedByTheDriverKindUnlessAskedForAndAlwaysInPictures) {
  using engine::Multisampling;
  struct Case {
    std::vector<std::string> args;
    Multisampling expected;
  };
  const Case cases[] = {
      {{}, Multisampling::Auto},
      {{"--msaa", "off"}, Multisampling::Off},
      {{"--msaa", "on"}, Multisampling::On},
      {{"--screenshot", "shot.png"}, Multisampling::On},
      {{"--store-screenshots", "shots"}, Multisampling::On},
      {{"--screenshot", "shot.png", "--msaa", "off"}, Multisampling::Off},
  };
  for (const Case& c : cases) {
    const CommandLine::Result result = CommandLine::Parse(c.args);
    ASSERT_TRUE(result.run) << result.output;
    EXPECT_EQ(GameRunner::MakeShellConfig(result.options).multisampling, c.expected) << ::testing::PrintToString(c.args);
  }
}

// Neither answer starts the game, so run is false as for a refused line; only the exit code, 0
// instead of 2, tells them apart.
TEST(CommandLineTest, HelpAndVersionAnswerAndExitWith0) {
  const CommandLine::Result help = CommandLine::Parse({"--help"});
  EXPECT_FALSE(help.run);
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--version", "--headless", "--size", "--fullscreen", "--safe-area", "--frames",
                             "--screenshot", "--showcase", "--data-dir", "--seed", "--log-level", "--settings", "--set",
                             "--remote-settings", "--probe-url", "--offline", "--ads", "--summary", "--autoplay",
                             "--bonus", "--quit-at-first-level"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;

  const CommandLine::Result version = CommandLine::Parse({"--version"});
  EXPECT_FALSE(version.run);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, CommandLine::Version() + "\n");
  // The comparison above would hold for whatever Version() returns, so the program name is checked
  // on its own.
  EXPECT_TRUE(version.output.starts_with("pop-puzzle "));
}

}  // namespace
}  // namespace app::test
