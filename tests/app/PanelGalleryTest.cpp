#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "tests/app/GameProcess.h"

namespace app::test {
namespace {

using PanelGalleryTest = GameProcessTest;

TEST_F(PanelGalleryTest, APanelOverTheLevelUnderXvfbIsPhotographedOnceShown) {
  if (!HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const std::filesystem::path shot = dir / "settings.png";
  const RunResult run = RunGame("xvfb-run -a -s '-screen 0 1280x1024x24'",
                                "--panel SettingsPanel --ads none --screenshot " + shot.string() + DataDir());
  ASSERT_EQ(run.status, 0) << run.output;
  engine::Image image;
  std::string error;
  ASSERT_TRUE(engine::Image::LoadFile(shot, image, error)) << error << "\n" << run.output;
  EXPECT_EQ(image.Width(), 540);
  EXPECT_GT(image.CountDistinctColors(64), 32) << run.output;
  // the card lies white in the middle of the screen, over the shaded level
  const std::uint32_t middle = image.PixelAt(120, 500);
  EXPECT_GT(middle >> 24, 0xF0u) << std::hex << middle;
  EXPECT_NE(middle, image.PixelAt(5, 300));
}

// The screens of ranks and of hall-of-fame steps read the schedule with ranks: the gallery turns it on,
// so a fresh player's gallery shows the ranks and a step to keep rather than an empty card, or none.
TEST_F(PanelGalleryTest, RankScreensAreFilledWithTheScheduleOfRanks) {
  for (const char* panel : {"SaveSimplePanel", "RankCollectionPanel"}) {
    const std::filesystem::path shot = dir / (std::string(panel) + ".png");
    const RunResult run =
        RunGame("", std::string("--headless --ads none --panel ") + panel + " --screenshot " + shot.string() + DataDir());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << panel << "\n" << run.output;
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << panel << "\n" << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << panel;
  }
}

TEST_F(PanelGalleryTest, AnUnknownPanelNameIsRefusedWithTheNames) {
  const RunResult run = RunGame("", "--headless --panel Nope" + DataDir());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("SaveSimpleWithRankPanel"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace app::test
