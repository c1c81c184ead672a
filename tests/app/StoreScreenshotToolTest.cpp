/*
 * Checks the taking of store pictures at three levels: the tool inside a live game scene, the
 * rules for one list entry, and the whole game run as a separate process. In the scene tests a
 * callback records the layout while each picture's size is in force, because the tool puts the
 * window back afterwards. Those records are then compared with the size list, and the files on
 * disk are measured from their PNG headers.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "app/StoreScreenshotSizes.h"
#include "app/StoreScreenshotTool.h"
#include "bot/UiTapper.h"
#include "engine/input/InputService.h"
#include "engine/core/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenGlContext.h"
#include "engine/render/RenderService.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/GameProcess.h"
#include "tests/app/SceneAtSize.h"

namespace app::test {
namespace {

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
  // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
  // so the width sits at byte 16 and the height at byte 20. Both are big-endian: the bytes 0, 0,
  // 5, 10 give 5 * 256 + 10 = 1290. The buffer starts zeroed, so a file that cannot be opened
  // yields 0 by 0 and fails the size comparison.
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto big = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {big(16), big(20)};
}

// What the tool saw while one picture was taken.
struct Taken {
  std::string name;
  int width = 0, height = 0;
  engine::Rect safeArea;
  engine::Rect panelRect;  // the game panel's content, which keeps to the safe area
  engine::Rect field;
  std::vector<engine::Rect> bands;
};

// The real game scene on a 540 x 960 window, drawn by OpenGL without a screen, and a list of three
// small store sizes: a notched phone, a tablet with a home bar, a plain screen.
class StoreScreenshotToolTest : public ::testing::Test {
 protected:
  // A machine without offscreen OpenGL skips the test, but once a context exists, a renderer or
  // scene that does not start is a failure.
  void SetUp() override {
    std::string error;
    if (!engine::OffscreenGlContext::Shared(540, 960, error)) GTEST_SKIP() << "no offscreen OpenGL here: " << error;
    auto renderer = engine::GlRenderer::Create(&engine::OffscreenGlContext::ProcAddress, error);
    ASSERT_NE(renderer, nullptr) << error;
    // The renderer is put in before Start, so the frames that load the level already run on it.
    // The tool is looked up after Start because it comes with the game scene.
    scene_.engine.Service<engine::RenderService>().SetRenderer(std::move(renderer));
    ASSERT_TRUE(scene_.Start());
    tool_ = engine::GameObject::FindObjectOfType<StoreScreenshotTool>();
    ASSERT_NE(tool_, nullptr) << "the game scene carries the tool";
    auto sizes = std::make_unique<StoreScreenshotSizes>();
    // The four insets count the top second and the bottom fourth, and the safe area's y is
    // measured from the bottom. The first entry therefore keeps y from 20 to 585 - 40 = 545.
    sizes->entries = {{"phone-notch", 270, 585, {0, 40, 0, 20}}, {"tablet", 384, 512, {0, 12, 0, 10}},
                      {"plain", 300, 400, {}}};
    // The asset store takes ownership of the list here, and the tool finds it by this name instead
    // of by pointer.
    scene_.engine.Assets().Add("Test/StoreSizes", std::move(sizes));
    tool_->sizes = "Test/StoreSizes";
    // Runs while the screen still has the entry's size, which is the one moment when the safe
    // area, panel and bands can be read for that picture.
    tool_->m_onCaptured = [this](const StoreScreenshotSizes::Entry& entry, const engine::Image& image) {
      Taken taken{entry.name, image.Width(), image.Height(), engine::Application::SafeArea(), PanelRect(),
                  scene_.FieldOnScreen(), Vantorel::Core::Ui::HudBand::ScreenRects()};
      taken_.push_back(taken);
    };
    // The process id keeps parallel runs apart, and clearing the folder first stops leftover
    // pictures from passing for new ones.
    folder_ = std::filesystem::temp_directory_path() / ("pop-store-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static engine::Rect PanelRect() {
    // A missing panel gives an empty rectangle, which fails the comparisons with the safe area
    // instead of crashing.
    engine::GameObject* dummy = UiTapper::FindInLoadedScenes("GamePanel/Dummy");
    return dummy ? engine::ui::RectTransform::Of(*dummy).WorldRect() : engine::Rect{};
  }

  // Holds the engine and so the scene objects; tool_ below points into that scene and does not own
  // anything.
  SceneAtSize scene_{"store", 540, 960, {0, 0, 540, 960}};
  StoreScreenshotTool* tool_ = nullptr;
  std::vector<Taken> taken_;
  std::filesystem::path folder_;
};

// One picture a size, of that size, with the heads-up display kept to that size's safe area and the
// toy framed clear of it; afterwards the window's own size, safe area and framing are back.
TEST_F(StoreScreenshotToolTest, OnePictureASizeLaidOutForItsSafeAreaThenTheWindowAsItWas) {
  const engine::Rect fieldBefore = scene_.FieldOnScreen();
  EXPECT_EQ(tool_->CaptureAll(folder_), 3);
  EXPECT_FALSE(tool_->Failed());
  ASSERT_EQ(taken_.size(), 3u);
  const StoreScreenshotSizes* sizes = engine::Resources::Load<StoreScreenshotSizes>("Test/StoreSizes");
  // Pictures are matched to entries by position, so this also requires them to be taken in list
  // order.
  for (size_t i = 0; i < taken_.size(); ++i) {
    const StoreScreenshotSizes::Entry& entry = sizes->entries[i];
    const Taken& t = taken_[i];
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.name, entry.name);
    EXPECT_EQ(t.width, entry.width);
    EXPECT_EQ(t.height, entry.height);
    EXPECT_EQ(t.safeArea, entry.SafeArea());
    EXPECT_NEAR(t.panelRect.y, entry.SafeArea().y, 0.5f);
    EXPECT_NEAR(t.panelRect.YMax(), entry.SafeArea().YMax(), 0.5f);
    EXPECT_NEAR(t.panelRect.width, entry.width, 0.5f);
    for (const engine::Rect& band : t.bands) {
      EXPECT_GE(band.y, entry.SafeArea().y - 0.5f);
      EXPECT_LE(band.YMax(), entry.SafeArea().YMax() + 0.5f);
      // With y growing upwards, the toy must end below the band or begin above it; half a pixel of
      // overlap is allowed for rounding.
      EXPECT_TRUE(t.field.YMax() <= band.y + 0.5f || t.field.y >= band.YMax() - 0.5f) << "the toy under a band";
    }
    EXPECT_GT(t.field.width, 0.5f * entry.width);
    EXPECT_LE(t.field.XMax(), entry.width);
    EXPECT_EQ(PngSize(folder_ / (entry.name + ".png")), std::make_pair(entry.width, entry.height));
  }
  EXPECT_EQ(engine::Application::ScreenWidth(), 540);
  EXPECT_EQ(engine::Application::SafeArea(), (engine::Rect{0, 0, 540, 960}));
  EXPECT_EQ(PanelRect(), (engine::Rect{0, 0, 540, 960}));
  const engine::Rect fieldAfter = scene_.FieldOnScreen();
  EXPECT_NEAR(fieldAfter.x, fieldBefore.x, 0.5f);
  EXPECT_NEAR(fieldAfter.width, fieldBefore.width, 0.5f);
  EXPECT_NEAR(fieldAfter.y, fieldBefore.y, 0.5f);
}

// Asleep without --dev; with it, F12 takes the pictures into the tool's folder.
TEST_F(StoreScreenshotToolTest, F12TakesThePicturesOnlyForADeveloper) {
  tool_->folder = folder_.string();
  auto& input = scene_.engine.Service<engine::InputService>();
  // The order matters because taken_ and the folder are not cleared between passes: the pass
  // without the developer flag must come first to find both empty.
  for (bool dev : {false, true}) {
    tool_->m_dev = dev;
    input.KeyDown(engine::KeyCode::F12);
    scene_.engine.Step();
    // The key is released in a frame of its own, so the second pass starts from a key that is up.
    input.KeyUp(engine::KeyCode::F12);
    scene_.engine.Step();
    EXPECT_EQ(taken_.size(), dev ? 3u : 0u);
    EXPECT_EQ(std::filesystem::exists(folder_ / "plain.png"), dev);
  }
}

// Entries that cannot make a picture are refused, each with its reason; the good ones are kept.
TEST(StoreScreenshotSizesTest, EntriesThatCannotMakeAPictureAreRefusedWithTheReason) {
  engine::Engine engine;
  GameStartup::RegisterGameTypes();
  StoreScreenshotSizes::Entry good{"iphone-6.7", 1290, 2796, {0, 177, 0, 102}};
  // An empty text means the entry has no problem.
  EXPECT_EQ(StoreScreenshotSizes::Problem(good), "");
  // The height left is 2796 - 177 - 102 = 2517, starting 102 above the bottom.
  EXPECT_EQ(good.SafeArea(), (engine::Rect{0, 102, 1290, 2796 - 177 - 102}));
  struct Bad {
    StoreScreenshotSizes::Entry entry;
    const char* reason;
  };
  // Each entry breaks one rule. The insets 60 and 40 use up the full height of 100, and a negative
  // inset is refused with the same reason.
  for (const Bad& bad : {Bad{{"../outside", 100, 100, {}}, "not a plain file name"},
                         Bad{{"", 100, 100, {}}, "not a plain file name"},
                         Bad{{"a/b", 100, 100, {}}, "not a plain file name"},
                         Bad{{"huge", 100, 9000, {}}, "outside 1 to 8192"},
                         Bad{{"flat", 0, 100, {}}, "outside 1 to 8192"},
                         Bad{{"all-notch", 100, 100, {0, 60, 0, 40}}, "leave no safe area"},
                         Bad{{"negative", 100, 100, {-1, 0, 0, 0}}, "leave no safe area"}}) {
    SCOPED_TRACE(bad.entry.name);
    EXPECT_NE(StoreScreenshotSizes::Problem(bad.entry).find(bad.reason), std::string::npos);
  }
  // Capturing starts before the read, since the refusals are logged while the text is parsed.
  engine::LogCapture log;
  std::unique_ptr<engine::DataAsset> read = engine.Assets().ReadText("Test/Sizes.json", R"({"type": "StoreScreenshotSizes",
    "fields": {"entries": [{"name": "ok", "width": 10, "height": 20},
                           {"name": "../x", "width": 10, "height": 20},
                           {"name": "three", "width": 10, "height": 20, "insets": [1, 2, 3]}]}})");
  auto* sizes = dynamic_cast<StoreScreenshotSizes*>(read.get());
  ASSERT_NE(sizes, nullptr);
  // A bad entry is dropped by itself and the rest of the list survives. The numbers in the
  // messages below are positions in the text, not in the shortened list.
  ASSERT_EQ(sizes->entries.size(), 1u);
  EXPECT_EQ(sizes->entries[0].name, "ok");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entries[1] is left out: the name '../x'"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entries[2] is left out: \"insets\" must hold four numbers"));
}

// For scripts: the whole list, once the level has settled, then the run ends by itself.
class StoreScreenshotsRunTest : public GameProcessTest {};

TEST_F(StoreScreenshotsRunTest, TheShippedListIsWrittenOnceAndTheRunEnds) {
  const std::filesystem::path out = dir / "store";
  const RunResult run = RunGame("", "--headless --store-screenshots " + out.string() + DataDir());
  // Looked at before the exit status, so a machine without offscreen OpenGL skips whatever status
  // the run ended with.
  if (run.output.find("No offscreen OpenGL") != std::string::npos) GTEST_SKIP() << "no offscreen OpenGL here";
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Store screenshots: 6 of 6 written"), std::string::npos) << run.output;
  // Sizes are checked name by name, so a picture written under another entry's name fails even
  // when the count of six is right.
  for (const auto& [name, size] : std::vector<std::pair<std::string, std::pair<int, int>>>{
           {"iphone-6.7", {1290, 2796}}, {"iphone-6.5", {1284, 2778}}, {"iphone-5.5", {1242, 2208}},
           {"ipad-12.9", {2048, 2732}}, {"android-1080x1920", {1080, 1920}}, {"android-1080x2400-notch", {1080, 2400}}})
    EXPECT_EQ(PngSize(out / (name + ".png")), size) << name;
}

}  // namespace
}  // namespace app::test
