/*
 * Renders the canvas with OpenGL into an offscreen target and counts or samples the pixels read
 * back. The screen is a quarter of the reference size in both directions, so canvas units shrink
 * by four. A test is skipped where no offscreen context exists, but a renderer that cannot be
 * created is a failure.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/OffscreenGlContext.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderHook.h"

namespace engine::ui::test {
namespace {

// Draws the canvas through the real OpenGL renderer on a small offscreen screen.
class PixelTest : public UiFixture {
 protected:
  static constexpr int kWidth = 270, kHeight = 480;  // a quarter of the reference resolution
  PixelTest() : UiFixture(kWidth, kHeight) {}

  // The context has to exist before the renderer, which obtains its OpenGL functions through it.
  void SetUp() override {
    std::string error;
    if (!OffscreenGlContext::Shared(kWidth, kHeight, error)) GTEST_SKIP() << "no offscreen OpenGL here: " << error;
    renderer = GlRenderer::Create(&OffscreenGlContext::ProcAddress, error);
    ASSERT_NE(renderer, nullptr) << error;
  }
  // Builds a frame by hand and lets the hook add the canvases. The black background means that red
  // found in the result was drawn by the UI.
  engine::Image Draw() {
    RenderFrame frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.camera.background = Color::Black();
    engine.Service<UiRenderHook>().Collect(frame);
    renderer->Render(frame);
    engine::Image image;
    std::string error;
    // An EXPECT rather than an ASSERT, because an ASSERT returns without a value and so cannot be
    // used in a function that returns an image.
    EXPECT_TRUE(renderer->ReadPixels(image, error)) << error;
    return image;
  }
  // Pixels inside the rectangle whose red channel is above half.
  static int RedPixels(const engine::Image& image, const Rect& r) {
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x) count += (image.PixelAt(x, y) >> 24) > 128;
    return count;
  }

  std::unique_ptr<GlRenderer> renderer;
};

TEST_F(PixelTest, TextDrawsItsGlyphsInItsColourWithinItsRectangleTheRightWayUp) {
  RectTransform* rect = MakeRect("title", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 400});
  auto* text = rect->GetGameObject().AddComponent<Text>();
  text->SetFont(Font::DefaultFile(), 160);
  text->SetText("T");  // a bar on top: more ink in the upper half than the lower
  text->SetColor({1, 0, 0, 1});
  text->SetAlignment(Alignment::MiddleCenter);
  const engine::Image image = Draw();
  // The 1000x400 units become 250x100 pixels with the lower-left corner at (10, 190).
  const Rect onScreen = rect->WorldRect();
  const int upper = RedPixels(image, {onScreen.x, onScreen.Center().y, onScreen.width, onScreen.height / 2});
  const int lower = RedPixels(image, {onScreen.x, onScreen.y, onScreen.width, onScreen.height / 2});
  EXPECT_GT(upper, lower);
  EXPECT_GT(lower, 0);
  // The strip below the rectangle must stay free of ink.
  EXPECT_EQ(RedPixels(image, {0, 0, static_cast<float>(kWidth), onScreen.y}), 0);
}

TEST_F(PixelTest, CanvasGroupFadesWhatItHolds) {
  Image* image = MakeImage("panel", nullptr, {0, 0}, {400, 400});
  image->SetColor({1, 0, 0, 1});
  const glm::vec2 centre(kWidth / 2, kHeight / 2);
  EXPECT_EQ(Draw().PixelAt(static_cast<int>(centre.x), static_cast<int>(centre.y)) >> 24, 255u);
  image->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  const std::uint32_t red = Draw().PixelAt(static_cast<int>(centre.x), static_cast<int>(centre.y)) >> 24;
  // Half-transparent red over black gives about 127.5; the tolerance covers rounding.
  EXPECT_NEAR(static_cast<int>(red), 128, 3);
}

}  // namespace
}  // namespace engine::ui::test
