/*
 * Checks how GameRunner::MakeShellConfig turns options into the shell's drawing and frame-stepping
 * settings. Each row's arguments pass through CommandLine::Parse first, so the table covers both
 * steps as a user would trigger them.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

namespace app::test {
namespace {

// What the command line asks of the shell: a picture is drawn only where someone will see it, and
// only the bot's headless runs take longer frames while the game waits.
struct ShellCase {
  const char* name;
  std::vector<std::string> args;
  bool drawOffscreen;
  bool buildFrames;
  bool longIdleFrames;
};
void PrintTo(const ShellCase& c, std::ostream* os) { *os << c.name; }

class GameRunnerShellTest : public ::testing::TestWithParam<ShellCase> {};

TEST_P(GameRunnerShellTest, DrawsOnlyWhatSomeoneSeesAndStepsLongOnlyForTheBot) {
  const CommandLine::Result parsed = CommandLine::Parse(GetParam().args);
  ASSERT_TRUE(parsed.run) << parsed.output;
  const engine::ShellConfig config = GameRunner::MakeShellConfig(parsed.options);
  EXPECT_EQ(config.drawOffscreen, GetParam().drawOffscreen);
  EXPECT_EQ(config.buildFrames, GetParam().buildFrames);
  // Only whether the count exceeds 1 matters here, so its exact size can be tuned without touching
  // the table.
  EXPECT_EQ(config.idleFrames > 1, GetParam().longIdleFrames);
}

// Long idle frames need --headless and --autoplay together, and --device-frames, --frames or
// --screenshot each turn them off again. Frames are built for a window or a requested picture;
// drawing offscreen needs the picture as well as --headless.
INSTANTIATE_TEST_SUITE_P(
    Runs, GameRunnerShellTest,
    ::testing::Values(ShellCase{"window", {}, false, true, false},
                      ShellCase{"window_bot", {"--autoplay", "5"}, false, true, false},
                      ShellCase{"headless", {"--headless"}, false, false, false},
                      ShellCase{"headless_bot", {"--headless", "--autoplay", "5"}, false, false, true},
                      ShellCase{"headless_bot_device_frames", {"--headless", "--autoplay", "5", "--device-frames"}, false, false, false},
                      ShellCase{"headless_bot_counted_frames", {"--headless", "--autoplay", "5", "--frames", "900"}, false, false, false},
                      ShellCase{"headless_bot_screenshot", {"--headless", "--autoplay", "1", "--screenshot", "s.png"}, true, true, false},
                      ShellCase{"headless_store_screenshots", {"--headless", "--store-screenshots", "out"}, true, true, false}),
    [](const ::testing::TestParamInfo<ShellCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app::test
