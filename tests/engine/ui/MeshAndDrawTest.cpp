/*
 * Follows a graphic from its cached mesh, through mesh effects, to the quads of a draw list and of
 * a rendered frame. Mesh tests read vertices in the rectangle's own space, while draw-list tests
 * read screen positions with group alpha and mask clips applied. Changing a property must make the
 * next mesh request rebuild, whereas asking again without a change must not. The last test covers
 * which canvases take part in drawing and in what order.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ToneEffect.h"

namespace engine::ui::test {
namespace {

// Shades from a bottom colour to a top colour across the graphic's rectangle.
class VerticalShade : public BaseMeshEffect {
 public:
  Color bottom = Color::Black(), top = Color::White();
  int calls = 0;
  // Marking dirty is what drops the cached mesh; assigning the field directly would leave the old
  // colours in place.
  void SetTop(Color c) {
    top = c;
    MarkDirty();
  }
  // Multiplies the shade into the colour the vertex already has, so the graphic's own tint
  // survives. The height of the graphic must not be zero, since it is the divisor.
  void ModifyMesh(UiMesh& mesh) override {
    ++calls;
    Rect r = GetGraphic()->GetRect();
    mesh.ForEachVertex([&](MeshVertex& v) {
      float t = (v.position.y - r.y) / r.height;
      Color c = Color::Lerp(bottom, top, t);
      v.color = {v.color.r * c.r, v.color.g * c.g, v.color.b * c.b, v.color.a * c.a};
    });
  }
};

class MeshAndDrawTest : public UiFixture {
 protected:
  // Centred on the canvas, so the local rectangle runs from (-100, -50) to (100, 50).
  Image* image = MakeImage("image", nullptr, {0, 0}, {200, 100});
  std::shared_ptr<Sprite> Sliced() {
    // The qualified name means the pixel buffer; plain Image here is the UI component. The
    // fixture's member called engine does not get in the way, because lookup before a scope
    // operator ignores variables.
    auto texture = Texture::Create("frame", engine::Image::Filled(64, 64, 255, 255, 255));
    return Sprite::Create(texture, {16, 16, 16, 16});
  }
};

TEST_F(MeshAndDrawTest, MeshModifierRewritesVertexColoursOnEachRebuild) {
  auto* shade = image->GetGameObject().AddComponent<VerticalShade>();
  const UiMesh& mesh = image->GetMesh();
  ASSERT_EQ(mesh.quads.size(), 1u);
  EXPECT_EQ(mesh.quads[0][0].color, Color::Black());  // bottom-left
  EXPECT_EQ(mesh.quads[0][1].color, Color::White());  // top-left
  image->GetMesh();
  EXPECT_EQ(shade->calls, 1);  // cached until something changes
  shade->SetTop({1, 0, 0, 1});
  EXPECT_EQ(image->GetMesh().quads[0][2].color, (Color{1, 0, 0, 1}));
  shade->SetEnabled(false);
  // With the effect disabled the untouched vertex colour comes back, which also shows that
  // disabling it forces a rebuild.
  EXPECT_EQ(image->GetMesh().quads[0][0].color, Color::White());
}

TEST_F(MeshAndDrawTest, SlicedImageKeepsItsCornersAndFilledImageShowsAFraction) {
  image->SetSprite(Sliced());
  image->SetType(Image::Type::Sliced);
  const UiMesh& sliced = image->GetMesh();
  ASSERT_EQ(sliced.quads.size(), 9u);
  // Vertices 0 and 2 are opposite corners of a quad. The first quad is a corner piece, which keeps
  // the 16 unit border whatever the image size; its texture coordinate ends at 16 / 64 = 0.25.
  EXPECT_EQ(sliced.quads[0][2].position - sliced.quads[0][0].position, glm::vec2(16, 16));
  EXPECT_FLOAT_EQ(sliced.quads[0][2].uv.x, 0.25f);

  image->SetType(Image::Type::Filled);
  image->SetFillAmount(0.25f);
  const UiMesh& filled = image->GetMesh();
  ASSERT_EQ(filled.quads.size(), 1u);
  // A quarter of the 200 width is 50.
  EXPECT_FLOAT_EQ(filled.quads[0][2].position.x - filled.quads[0][0].position.x, 50);
  image->SetFillOrigin(1);
  EXPECT_FLOAT_EQ(image->GetMesh().quads[0][2].position.x, 100);  // right edge of the rectangle
  image->SetFillAmount(0);
  EXPECT_TRUE(image->GetMesh().quads.empty());
}

// The grey step comes first and the tint is blended over its result. For the last case, red
// blended halfway to blue gives (0.5, 0, 0.5). Both factors are set on each pass because the cases
// share one effect.
TEST_F(MeshAndDrawTest, ToneEffectGreysThenTintsTheVertexColours) {
  struct Case {
    float effect, color;
    Color expected;
  };
  const Case cases[] = {
      {0, 0, {1, 0, 0, 0.5f}},
      {1, 0, {0.299f, 0.299f, 0.299f, 0.5f}},
      {1, 1, {0, 0, 1, 0.5f}},  // the tint keeps the alpha
      {0, 0.5f, {0.5f, 0, 0.5f, 0.5f}},
  };
  image->SetColor({1, 0, 0, 0.5f});
  auto* tone = image->GetGameObject().AddComponent<ToneEffect>();
  tone->SetEffectColor({0, 0, 1, 1});
  for (const Case& c : cases) {
    tone->SetEffectFactor(c.effect);
    tone->SetColorFactor(c.color);
    const Color got = image->GetMesh().quads[0][0].color;
    EXPECT_NEAR(got.r, c.expected.r, 1e-5) << c.effect << " " << c.color;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5) << c.effect << " " << c.color;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5) << c.effect << " " << c.color;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5) << c.effect << " " << c.color;
  }
}

TEST_F(MeshAndDrawTest, CanvasDrawsScreenQuadsFadedByGroupsAndClippedByMasks) {
  image->SetColor({1, 1, 1, 0.5f});
  auto* group = image->GetGameObject().AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  // The default pivot is the centre, so a 100x100 rectangle placed at (50, 50) covers (0, 0) to
  // (100, 100), the clip expected below.
  RectTransform* viewport = MakeRect("viewport", nullptr, {0, 0}, {0, 0}, {50, 50}, {100, 100});
  viewport->GetGameObject().AddComponent<RectMask>();
  MakeImage("clipped", &viewport->GetGameObject(), {0, 0}, {10, 10});

  DrawList2D list;
  canvas->Draw(list);
  ASSERT_EQ(list.QuadCount(), 2u);
  // The image's lower-left corner on the 1080x1920 screen: 540 - 100 and 960 - 50. Its alpha is
  // 0.5 from the colour times 0.5 from the group.
  EXPECT_EQ(list.Vertices()[0].position, glm::vec2(440, 910));
  EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.25f);
  // A batch has a single clip, so the unmasked and the masked quad cannot share one.
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_FALSE(list.Batches()[0].clip.has_value());
  ASSERT_TRUE(list.Batches()[1].clip.has_value());
  EXPECT_EQ(*list.Batches()[1].clip, (Rect{0, 0, 100, 100}));

  group->SetAlpha(0);  // nothing to see: not drawn
  DrawList2D faded;
  canvas->Draw(faded);
  EXPECT_EQ(faded.QuadCount(), 1u);
}

TEST_F(MeshAndDrawTest, RenderedFramesCarryTheCanvases) {
  engine.Step();
  EXPECT_EQ(engine.Service<RenderService>().LastFrame().ui.QuadCount(), 1u);
  image->GetGameObject().SetActive(false);
  engine.Step();
  EXPECT_EQ(engine.Service<RenderService>().LastFrame().ui.QuadCount(), 0u);
}

// Canvases are drawn while enabled on an active object, in sorting order, and never after they are gone.
TEST_F(MeshAndDrawTest, OnlyEnabledRootCanvasesAreDrawnInSortingOrder) {
  GameObject* overlayObject = GameObject::Create("Overlay");
  Canvas* overlay = overlayObject->AddComponent<Canvas>();
  overlay->SetSortingOrder(-1);
  // A canvas below another canvas is not a root, so it must be absent from the lists that follow.
  GameObject::Create("Nested", &canvasObject->GetTransform())->AddComponent<Canvas>();
  EXPECT_EQ(Canvas::ActiveRootCanvases(), (std::vector<Canvas*>{overlay, canvas}));
  canvas->SetEnabled(false);
  EXPECT_EQ(Canvas::ActiveRootCanvases(), std::vector<Canvas*>{overlay});
  canvas->SetEnabled(true);
  overlayObject->SetActive(false);
  EXPECT_EQ(Canvas::ActiveRootCanvases(), std::vector<Canvas*>{canvas});
  // Reactivated first, so that its absence afterwards is due to the destruction and not to being
  // inactive.
  overlayObject->SetActive(true);
  GameObject::Destroy(overlayObject);
  engine.Step();
  EXPECT_EQ(Canvas::ActiveRootCanvases(), std::vector<Canvas*>{canvas});
}

}  // namespace
}  // namespace engine::ui::test
