#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "engine/render/Image.h"

namespace app::test {
namespace {

// Runs the real game binary, as a player would start it, and gives its exit status and stderr.
struct RunResult {
  int status = -1;
  std::string output;
};

RunResult RunGame(const std::string& prefix, const std::string& arguments) {
  // The sanitizers' leak check would report the GL driver's own allocations, which are not ours.
  const std::string command = prefix + " env ASAN_OPTIONS=detect_leaks=0 " + POP_GAME_BINARY + " " + arguments + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

class WindowTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("pop-window-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string DataDir() const { return " --data-dir " + (dir / "data").string(); }
};

TEST_F(WindowTest, ShowcaseUnderXvfbLeavesAScreenshotThatIsNotOneFlatColour) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const std::filesystem::path shot = dir / "shot.png";
  const RunResult run = RunGame("xvfb-run -a -s '-screen 0 1280x1024x24'",
                                "--showcase --frames 120 --screenshot " + shot.string() + DataDir());
  ASSERT_EQ(run.status, 0) << run.output;
  engine::Image image;
  std::string error;
  ASSERT_TRUE(engine::Image::LoadFile(shot, image, error)) << error << "\n" << run.output;
  EXPECT_EQ(image.Width(), 540);
  EXPECT_EQ(image.Height(), 960);
  // A lit, rounded toy shades smoothly: far more than a handful of colours.
  EXPECT_GT(image.CountDistinctColors(64), 32) << run.output;
  EXPECT_NE(image.PixelAt(270, 480), image.PixelAt(2, 2)) << "the middle of the screen shows only background";
}

TEST_F(WindowTest, WithoutADisplayTheGameSaysSoAndSuggestsHeadless) {
  const RunResult run = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 1" + DataDir());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST_F(WindowTest, HeadlessRunsWithoutADisplay) {
  const RunResult run = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY", "--headless --showcase --frames 30" + DataDir());
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(WindowTest, AHeadlessScreenshotIsDrawnOffscreenTheSameWay) {
  const std::filesystem::path shot = dir / "headless.png";
  const RunResult run = RunGame("env -u DISPLAY -u WAYLAND_DISPLAY",
                                "--headless --showcase --frames 120 --screenshot " + shot.string() + DataDir());
  if (run.output.find("No offscreen OpenGL") != std::string::npos) GTEST_SKIP() << run.output;
  ASSERT_EQ(run.status, 0) << run.output;
  engine::Image image;
  std::string error;
  ASSERT_TRUE(engine::Image::LoadFile(shot, image, error)) << error;
  EXPECT_EQ(image.Width(), 540);
  EXPECT_GT(image.CountDistinctColors(64), 32);
}

TEST_F(WindowTest, BadOptionsExitWith2AndShowTheUsage) {
  const RunResult run = RunGame("", "--size 12" + DataDir());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("Usage:"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace app::test
