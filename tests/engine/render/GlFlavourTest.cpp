/*
 * Draws one fixed scene through the core and the ES flavour of the renderer and compares the two
 * pictures pixel by pixel. Each flavour gets its own context, renderer and freshly built scene,
 * and its result is read back into an image before the next one starts. The test is skipped when
 * either picture can't be produced.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/OffscreenGlContext.h"

namespace engine::test {
namespace {

// The phones draw with OpenGL ES 3.0 and its shader dialect, the desktop with 3.3 core: the same
// frame must come out the same through both.
constexpr int kSize = 64;

// Mixes lit meshes, an additive billboard, a translucent rect and a clipped glyph, so that one
// frame passes through several kinds of drawing.
RenderFrame SampleScene(const std::shared_ptr<Texture>& atlas) {
  RenderFrame frame;
  frame.width = frame.height = kSize;
  frame.camera.background = Color(0.1f, 0.05f, 0.25f);
  frame.camera.position = {0, 0, -5};
  frame.camera.view = glm::lookAtLH(frame.camera.position, glm::vec3(0), glm::vec3(0, 1, 0));
  frame.camera.projection = glm::perspectiveLH_NO(glm::radians(40.0f), 1.0f, 0.3f, 100.0f);
  frame.light.direction = {1, -0.5f, 0.3f};
  frame.meshes.Add({MeshBuilder::Sphere(1.0f), Material::Create("lilac", nullptr, Color(0.8f, 0.6f, 1)),
                    glm::translate(glm::mat4(1), {-0.6f, 0, 0})});
  frame.meshes.Add({MeshBuilder::Box({1, 1, 1}), Material::Create("mint", nullptr, Color(0.4f, 1, 0.7f)),
                    glm::rotate(glm::translate(glm::mat4(1), {0.9f, 0.3f, 0.5f}), 0.7f, glm::vec3(1, 1, 0))});
  Billboard spark;
  spark.size = {0.6f, 0.6f};
  spark.color = Color(1, 0.5f, 0, 0.6f);
  frame.billboards.Add(spark, nullptr, BlendMode::Additive);
  frame.ui.AddRect({4, 4, 24, 12}, {0, 0, 1, 1}, Color(1, 1, 1, 0.5f), nullptr);
  frame.ui.PushClip({40, 40, 10, 10});
  // The glyph spans 36 to 60 on both axes, but the clip leaves only 40 to 50 of it.
  frame.ui.AddGlyph({36, 36, 24, 24}, {0, 0, 1, 1}, Color(1, 0.9f, 0.2f), atlas);
  frame.ui.PopClip();
  return frame;
}

struct Drawn {
  Image image;
  std::string driver;
};

// Null when this machine cannot make that flavour of context.
std::optional<Drawn> DrawWith(GlRenderer::Flavour flavour, std::string& why) {
  // The context has to exist before the renderer is created, since the renderer gets its GL
  // functions through ProcAddress.
  if (!OffscreenGlContext::Shared(kSize, kSize, why, flavour)) return std::nullopt;
  auto renderer = GlRenderer::Create(&OffscreenGlContext::ProcAddress, why, flavour);
  if (!renderer) return std::nullopt;
  Image atlas = Image::Filled(2, 2, 255, 255, 255, 255);
  // With four bytes per pixel, index 3 is the alpha of the first one.
  atlas.MutablePixels()[3] = 0;  // one see-through texel: the glyph takes its shape from the alpha
  auto texture = Texture::Create("atlas", std::move(atlas));
  renderer->Render(SampleScene(texture));
  Drawn drawn;
  if (!renderer->ReadPixels(drawn.image, why)) return std::nullopt;
  drawn.driver = renderer->DriverDescription();
  return drawn;
}

// Gives the largest difference among red, green and blue. The shift starts at 8 to leave out alpha
// in the lowest byte: 0x0AC81EFF against 0x0CC81E00 gives 2.
int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  for (int shift = 8; shift < 32; shift += 8)
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
  return worst;
}

TEST(GlFlavourTest, TheEsShadersDrawTheSamePictureAsTheCoreOnes) {
  std::string why;
  const std::optional<Drawn> core = DrawWith(GlRenderer::Flavour::Core33, why);
  if (!core) GTEST_SKIP() << "no offscreen OpenGL 3.3 core here: " << why;
  const std::optional<Drawn> es = DrawWith(GlRenderer::Flavour::Es30, why);
  if (!es) GTEST_SKIP() << "no offscreen OpenGL ES 3.0 here: " << why;
  // Makes sure the second picture really came from an ES driver, as comparing core with core would
  // prove nothing.
  EXPECT_NE(es->driver.find("OpenGL ES"), std::string::npos) << es->driver;
  // Two blank pictures would also match, so the scene must first show more than 8 distinct colors.
  ASSERT_GT(core->image.CountDistinctColors(16), 8) << "the sample scene drew next to nothing";

  // A pixel counts as differing when a channel is off by more than 3, and at most 64 * 64 / 100 =
  // 40 pixels may be.
  int differing = 0, worst = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int d = ChannelDifference(core->image.PixelAt(x, y), es->image.PixelAt(x, y));
      worst = std::max(worst, d);
      if (d > 3) ++differing;
    }
  }
  // Precision may round a channel or an edge pixel differently; the picture must not change.
  EXPECT_LE(differing, kSize * kSize / 100) << "worst channel difference " << worst;
  // Limits how far even those few pixels may stray, which the count alone would not.
  EXPECT_LE(worst, 64);
}

}  // namespace
}  // namespace engine::test
