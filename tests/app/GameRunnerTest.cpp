#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

namespace app::test {
namespace {

// What the command line asks of the shell: a picture is drawn only where someone will see it.
struct ShellCase {
  const char* name;
  std::vector<std::string> args;
  bool drawOffscreen;
  bool buildFrames;
};
void PrintTo(const ShellCase& c, std::ostream* os) { *os << c.name; }

class GameRunnerShellTest : public ::testing::TestWithParam<ShellCase> {};

TEST_P(GameRunnerShellTest, DrawsOnlyWhatSomeoneSees) {
  const CommandLine::Result parsed = CommandLine::Parse(GetParam().args);
  ASSERT_TRUE(parsed.run) << parsed.output;
  const engine::ShellConfig config = GameRunner::MakeShellConfig(parsed.options);
  EXPECT_EQ(config.drawOffscreen, GetParam().drawOffscreen);
  EXPECT_EQ(config.buildFrames, GetParam().buildFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GameRunnerShellTest,
    ::testing::Values(ShellCase{"window", {}, false, true},
                      ShellCase{"headless_bot", {"--headless", "--autoplay", "5"}, false, false},
                      ShellCase{"headless_screenshot", {"--headless", "--frames", "3", "--screenshot", "s.png"}, true, true},
                      ShellCase{"headless_store_screenshots", {"--headless", "--store-screenshots", "out"}, true, true}),
    [](const ::testing::TestParamInfo<ShellCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app::test
