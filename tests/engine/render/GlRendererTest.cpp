/*
 * Draws tiny scenes through an offscreen OpenGL context and judges the renderer by the pixels it
 * reads back. SetUp obtains the shared context, builds a renderer on it and aims a camera at the
 * origin over a dark blue background. Each test then fills the fixture's frame with UI quads,
 * meshes or billboards, calls Draw, and samples points well inside or outside the expected shape.
 * Frame contents survive a Draw, so a test may change a texture or delete a file and draw the same
 * frame again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <ostream>

#include "engine/render/OffscreenGlContext.h"
#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshBuilder.h"

namespace engine::test {
namespace {

constexpr int kSize = 64;

// Channels are ints so that the matcher's subtractions can go negative before std::abs. The stream
// operator makes a failed match print the colour as numbers.
struct Rgb {
  int r, g, b;
  friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

Rgb At(const Image& image, int x, int y) {
  // PixelAt packs red into the top byte, then green, blue and alpha. Alpha is dropped here:
  // 0x000033FF becomes (0, 0, 51).
  const std::uint32_t p = image.PixelAt(x, y);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
}

// Allows a difference of 2 per channel for rounding on the GPU, so an expected 51 accepts 49 to
// 53.
MATCHER_P3(IsRgb, r, g, b, "") { return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2; }

class GlRendererTest : public ::testing::Test {
 protected:
  std::unique_ptr<GlRenderer> renderer;
  RenderFrame frame;

  void SetUp() override {
    std::string error;
    // Without a context the test is skipped, not failed. GoogleTest still calls TearDown after a
    // skip, where resetting the null renderer does nothing.
    if (!OffscreenGlContext::Shared(kSize, kSize, error)) GTEST_SKIP() << "no offscreen OpenGL here: " << error;
    renderer = GlRenderer::Create(&OffscreenGlContext::ProcAddress, error);
    ASSERT_NE(renderer, nullptr) << error;
    frame.width = frame.height = kSize;
    // Blue 0.2 is read back as 0.2 * 255 = 51, the background value the tests look for.
    frame.camera.background = Color(0, 0, 0.2f);
    frame.camera.position = {0, 0, -5};
    frame.camera.view = glm::lookAtLH(frame.camera.position, glm::vec3(0), glm::vec3(0, 1, 0));
    // At distance 5 a unit covers 32 / (5 * tan 20°), about 17.6 pixels, which fixes where the
    // mesh and billboard samples may lie.
    frame.camera.projection = glm::perspectiveLH_NO(glm::radians(40.0f), 1.0f, 0.3f, 100.0f);
  }
  void TearDown() override { renderer.reset(); }

  Image Draw() {
    renderer->Render(frame);
    Image image;
    std::string error;
    // EXPECT is needed because ASSERT macros return void and cannot be used in a function that
    // returns an Image. After a failed read the test goes on with whatever the image holds.
    EXPECT_TRUE(renderer->ReadPixels(image, error)) << error;
    return image;
  }
};

TEST_F(GlRendererTest, ClearsToTheCameraBackground) {
  const Image image = Draw();
  EXPECT_EQ(image.CountDistinctColors(4), 1);
  EXPECT_THAT(At(image, 0, 0), IsRgb(0, 0, 51));
}

TEST_F(GlRendererTest, UiQuadsAreCutToTheirClipRectangle) {
  // The clip is x, y, width, height and so covers 16 to 32 on both axes. If UI rows ran opposite
  // to image rows it would cover 32 to 48 vertically, and the sample at (20, 40) would turn red.
  frame.ui.PushClip({16, 16, 16, 16});
  frame.ui.AddRect({0, 0, kSize, kSize}, {0, 0, 1, 1}, Color(1, 0, 0), nullptr);
  frame.ui.PopClip();
  const Image image = Draw();
  EXPECT_THAT(At(image, 20, 20), IsRgb(255, 0, 0));
  EXPECT_THAT(At(image, 40, 20), IsRgb(0, 0, 51));
  EXPECT_THAT(At(image, 20, 40), IsRgb(0, 0, 51));
}

TEST_F(GlRendererTest, TextTakesItsColourFromTheVerticesAndItsShapeFromTheAtlasAlpha) {
  // Left half of the atlas empty, right half covered; its black colour must not show.
  Image atlas = Image::Filled(2, 1, 0, 0, 0, 255);
  atlas.MutablePixels()[3] = 0;
  auto texture = Texture::Create("atlas", std::move(atlas));
  // Point sampling gives a hard step at x = 32, so columns 10 and 50 read one texel each with no
  // blend between them.
  texture->SetFilter(TextureFilter::Point);
  frame.ui.AddGlyph({0, 0, kSize, kSize}, {0, 0, 1, 1}, Color(0, 1, 0), texture);
  const Image image = Draw();
  EXPECT_THAT(At(image, 10, 32), IsRgb(0, 0, 51));
  EXPECT_THAT(At(image, 50, 32), IsRgb(0, 255, 0));
}

TEST_F(GlRendererTest, ACoverageAtlasDrawsItsAlphaAndTheSameTextureCanTurnBackToColour) {
  Image atlas = Image::Coverage(2, 1);
  // A coverage image stores one byte per pixel, so index 1 is the second pixel, where an RGBA
  // image would have its first green byte.
  atlas.MutablePixels()[1] = 255;  // the right half covered
  auto texture = Texture::Create("coverage", std::move(atlas));
  texture->SetFilter(TextureFilter::Point);
  frame.ui.AddGlyph({0, 0, kSize, kSize}, {0, 0, 1, 1}, Color(0, 1, 0), texture);
  Image image = Draw();
  EXPECT_THAT(At(image, 10, 32), IsRgb(0, 0, 51));
  EXPECT_THAT(At(image, 50, 32), IsRgb(0, 255, 0));

  texture->SetImage(Image::Filled(1, 1, 255, 0, 0));
  // The glyph would otherwise stay in the list and be drawn again under the new rectangle.
  frame.ui.Clear();
  frame.ui.AddRect({0, 0, kSize, kSize}, {0, 0, 1, 1}, Color::White(), texture);
  EXPECT_THAT(At(Draw(), 10, 32), IsRgb(255, 0, 0)) << "read through the coverage swizzle still";
}

TEST_F(GlRendererTest, AMissingTextureShowsMagenta) {
  // Has to exist before the load, or the message about the missing file could escape it.
  LogCapture log;
  auto sprite = Sprite::Create(Texture::Load("no/such/file.png"));
  frame.ui.AddSprite({0, 0, kSize, kSize}, *sprite, Color::White());
  EXPECT_THAT(At(Draw(), 32, 32), IsRgb(255, 0, 255));
  EXPECT_TRUE(log.Contains("no/such/file.png"));
}

TEST_F(GlRendererTest, AFilesPixelsAreLetGoOnceUploadedAndItStillDraws) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("pop-uploaded-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
  std::string error;
  ASSERT_TRUE(Image::Filled(2, 2, 0, 255, 0).SavePng(file, error)) << error;
  auto sprite = Sprite::Create(Texture::Load(file));
  frame.ui.AddSprite({0, 0, kSize, kSize}, *sprite, Color::White());
  EXPECT_THAT(At(Draw(), 32, 32), IsRgb(0, 255, 0));
  // The upload during Draw is what releases the decoded pixels; they can be dropped because the
  // file could supply them again.
  EXPECT_FALSE(sprite->GetTexture()->HasPixels());
  std::filesystem::remove(file);  // decoding again now would give the placeholder
  EXPECT_THAT(At(Draw(), 32, 32), IsRgb(0, 255, 0)) << "drawn from the GPU's copy";
}

TEST_F(GlRendererTest, ALitBubbleIsBrightOnTheLightSideAndStillVisibleInShade) {
  frame.meshes.Add({MeshBuilder::Sphere(1.2f), Material::Create("white"), glm::mat4(1)});
  frame.light.direction = {1, 0, 0.2f};  // light travels to +x: the left of the ball faces it
  const Image image = Draw();
  // The ball's outline reaches about 22 pixels from the centre, so both samples, some 8 pixels to
  // either side, land on its surface.
  const Rgb lit = At(image, 24, 32), shade = At(image, 40, 32);
  EXPECT_GT(lit.r, shade.r + 60);
  EXPECT_GT(shade.r, 40) << "the shaded side went black";
  EXPECT_NE(image.PixelAt(32, 32), image.PixelAt(0, 0));
}

TEST_F(GlRendererTest, MeshesHideWhatLiesBehindThem) {
  auto red = Material::Create("red", nullptr, Color(1, 0, 0));
  auto green = Material::Create("green", nullptr, Color(0, 1, 0));
  // Puts the red box 4 units from the camera and leaves the green one at 5. Green is added last,
  // so painting in order of addition would cover the red.
  const glm::mat4 near = glm::translate(glm::mat4(1), {0, 0, -1});
  frame.meshes.Add({MeshBuilder::Box({1, 1, 0.1f}), red, near});
  frame.meshes.Add({MeshBuilder::Box({3, 3, 0.1f}), green, glm::mat4(1)});  // drawn later, farther away
  const Rgb centre = At(Draw(), 32, 32);
  EXPECT_GT(centre.r, 100);
  EXPECT_LT(centre.g, 30);
}

TEST_F(GlRendererTest, BillboardsFaceTheCameraAndAddUpWhenAdditive) {
  Billboard particle;
  particle.size = {1, 1};
  particle.color = Color(0, 0, 0.5f);
  frame.billboards.Add(particle, nullptr, BlendMode::Additive);
  frame.billboards.Add(particle, nullptr, BlendMode::Additive);
  const Image image = Draw();
  // One additive particle would give 0.7, about 179, and two that replaced each other 0.5, about
  // 128. Full blue therefore needs both of them and the background.
  EXPECT_THAT(At(image, 32, 32), IsRgb(0, 0, 255));  // 0.2 + 0.5 + 0.5, capped
  EXPECT_THAT(At(image, 2, 2), IsRgb(0, 0, 51));
  EXPECT_EQ(renderer->Stats().billboards, 2u);
}

TEST_F(GlRendererTest, TexturesThatChangeAreUploadedAgain) {
  auto texture = Texture::Create("changing", Image::Filled(1, 1, 255, 0, 0));
  frame.ui.AddRect({0, 0, kSize, kSize}, {0, 0, 1, 1}, Color::White(), texture);
  EXPECT_THAT(At(Draw(), 5, 5), IsRgb(255, 0, 0));
  // The object and its id stay the same, so a renderer that cached uploads by id alone would still
  // show red.
  texture->SetImage(Image::Filled(1, 1, 0, 0, 255));
  EXPECT_THAT(At(Draw(), 5, 5), IsRgb(0, 0, 255));
}

}  // namespace
}  // namespace engine::test
