/*
 * Starts the game as a separate process through RunGame and judges it from outside, by exit
 * status, captured output and the PNG it writes. The first argument is a command prefix that
 * supplies or removes the display, the second the game's own options, closed by DataDir().
 * Screenshots go to dir and are loaded back for size and colour checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "tests/app/GameProcess.h"

namespace app::test {
namespace {

using WindowTest = GameProcessTest;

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
  // In a 540x960 picture (270, 480) is the exact centre and (2, 2) lies in a corner, so equal
  // pixels mean nothing was drawn in the middle.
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
  // Comes before the status check, so a machine without offscreen OpenGL skips the test whatever
  // status the run ended with.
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
  // Status 2 sets a bad option apart from the missing display, which exits with 1.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("Usage:"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace app::test
