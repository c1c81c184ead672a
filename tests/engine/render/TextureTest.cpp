/*
 * Covers how textures are loaded, cached, decoded, released and versioned, using real PNG files in
 * a folder made for each test. Loading reads just the size; the pixels are decoded when GetImage
 * first asks for them and may be released and decoded again later. Files that cannot be read turn
 * into a magenta placeholder plus a logged error, so several tests check the log as well as the
 * pixels. Order matters here, because GetImage itself changes what HasPixels and IsPlaceholder
 * report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine::test {
namespace {

class TextureTest : public ::testing::Test {
 protected:
  // The test's name keeps tests of one run apart, and the seed makes a clash between runs
  // unlikely.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("pop-texture-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // A 3x2 picture, red at the bottom left, saved as name.
  std::filesystem::path SavePicture(const std::string& name) {
    Image image = Image::Filled(3, 2, 10, 20, 30);
    // Sets just the red byte of the first pixel, giving (255, 20, 30, 255), which PixelAt packs as
    // 0xFF141EFF.
    image.MutablePixels()[0] = 255;
    std::string error;
    EXPECT_TRUE(image.SavePng(dir / name, error)) << error;
    return dir / name;
  }
};

TEST_F(TextureTest, BrokenOrMissingFilesGiveAMagentaPlaceholderNamingTheFile) {
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // load below.
  std::ofstream(dir / "garbage.png") << "not a png at all";
  std::ofstream(dir / "empty.png");
  for (const char* name : {"missing.png", "garbage.png", "empty.png"}) {
    SCOPED_TRACE(name);
    // A new capture for each file, so an error from an earlier one cannot satisfy this check.
    LogCapture log;
    const auto file = dir / name;
    auto texture = Texture::Load(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsPlaceholder());
    EXPECT_EQ(texture->GetImage().PixelAt(0, 0), 0xFF00FFFFu);
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
  }
}

TEST_F(TextureTest, PngRoundTripKeepsPixelsAndBottomUpRows) {
  Image image = Image::Filled(3, 2, 10, 20, 30);
  // The bottom-left pixel is red, the top-right one blue.
  auto set = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Four bytes per pixel, with row 0 at the bottom: (2, 1) gives (1 * 3 + 2) * 4 = 20, the last
    // pixel of the six.
    std::uint8_t* p = image.MutablePixels().data() + (y * 3 + x) * 4;
    p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
  };
  set(0, 0, 255, 0, 0);
  set(2, 1, 0, 0, 255);
  std::string error;
  ASSERT_TRUE(image.SavePng(dir / "round.png", error)) << error;

  LogCapture log;
  auto texture = Texture::Load(dir / "round.png");
  EXPECT_FALSE(texture->IsPlaceholder());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  ASSERT_EQ(texture->Width(), 3);
  ASSERT_EQ(texture->Height(), 2);
  // Compares all bytes. With different colours in opposite corners, a picture saved or loaded
  // upside down cannot pass.
  EXPECT_EQ(texture->GetImage().Pixels(), image.Pixels());
  EXPECT_EQ(texture->GetImage().PixelAt(0, 0), 0xFF0000FFu);
  EXPECT_EQ(texture->GetImage().CountDistinctColors(10), 3);
}

TEST_F(TextureTest, AFileIsOneTextureWhileAnyoneHoldsItAndGoesWithItsLastUser) {
  const auto file = SavePicture("shared.png");
  auto first = Texture::Load(file);
  // Taken as a baseline because other textures may be alive in the same process, so just the
  // differences are checked.
  const size_t live = TextureCache::LiveCount();
  EXPECT_EQ(Texture::Load(dir / "." / "shared.png"), first) << "the same file spelt another way";
  EXPECT_EQ(TextureCache::LiveCount(), live);
  const std::uint64_t id = first->Id();
  // Shows that the cache keeps no owning reference: once first is reset, nothing holds the
  // texture.
  std::weak_ptr<Texture> watch = first;
  first.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(TextureCache::LiveCount(), live - 1);
  EXPECT_NE(Texture::Load(file)->Id(), id) << "read again once nobody held it";
}

TEST_F(TextureTest, AFilesPixelsAreDecodedWhenFirstAskedForAndAgainAfterBeingLetGo) {
  const auto file = SavePicture("lazy.png");
  auto texture = Texture::Load(file);
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 2);
  // Must come before GetImage, which would decode the pixels and make this true.
  EXPECT_FALSE(texture->HasPixels()) << "the size comes from the header alone";
  EXPECT_EQ(texture->GetImage().PixelAt(0, 0), 0xFF141EFFu);
  EXPECT_TRUE(texture->HasPixels());
  const std::uint32_t version = texture->Version();
  texture->ReleasePixels();
  EXPECT_FALSE(texture->HasPixels());
  EXPECT_EQ(texture->GetImage().PixelAt(0, 0), 0xFF141EFFu);
  EXPECT_EQ(texture->Version(), version) << "the same picture: nothing to upload again";

  auto made = Texture::Create("made", Image::Filled(1, 1, 1, 2, 3));
  // Has no effect here, because these pixels could not be read back from anywhere.
  made->ReleasePixels();
  EXPECT_TRUE(made->HasPixels()) << "pixels with no file behind them are kept";
  EXPECT_EQ(made->GetImage().PixelAt(0, 0), 0x010203FFu);
}

TEST_F(TextureTest, AFileThatBreaksOffAfterItsHeaderBecomesThePlaceholderWhenDecoded) {
  const auto file = SavePicture("cut.png");
  // The signature takes 8 bytes and the size chunk 25, so 33 hold all that the load needs. The cut
  // at 45 leaves 12 bytes more, too few for the picture.
  std::filesystem::resize_file(file, 45);  // the signature and the size chunk stay, the pixels do not
  LogCapture log;
  auto texture = Texture::Load(file);
  EXPECT_FALSE(texture->IsPlaceholder());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_EQ(texture->GetImage().PixelAt(0, 0), 0xFF00FFFFu);
  // The state changes during GetImage, not during Load, so a caller that checks before decoding
  // sees a normal texture.
  EXPECT_TRUE(texture->IsPlaceholder());
  EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
  EXPECT_EQ(texture->Width(), 3) << "what was laid out round it keeps its place";
}

TEST_F(TextureTest, UnwritableScreenshotPathIsAnErrorNotACrash) {
  std::string error;
  EXPECT_FALSE(Image::Filled(2, 2, 1, 2, 3).SavePng(dir / "no-such-folder" / "shot.png", error));
  EXPECT_NE(error.find("shot.png"), std::string::npos);
  // The folder exists this time, so it is the empty image that is refused, not the path.
  EXPECT_FALSE(Image().SavePng(dir / "empty.png", error));
}

TEST_F(TextureTest, ChangingPixelsMovesTheVersionButKeepsTheId) {
  auto texture = Texture::Create("atlas", Image::Filled(1, 1, 0, 0, 0));
  const auto id = texture->Id();
  const auto version = texture->Version();
  // The new picture has another size too. The id identifies the object and the version its
  // contents, so both are needed to tell whether an upload is current.
  texture->SetImage(Image::Filled(2, 2, 9, 9, 9));
  EXPECT_EQ(texture->Id(), id);
  EXPECT_GT(texture->Version(), version);
  EXPECT_NE(Texture::Create("other", Image())->Id(), id);
}

}  // namespace
}  // namespace engine::test
