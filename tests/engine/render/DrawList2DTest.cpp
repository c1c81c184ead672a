/*
 * Checks the 2D draw list on the CPU by reading back its vertices, batches and counts, with no
 * renderer involved. The sliced sprite cases compare the first and last quads with expected
 * rectangles, while the other tests follow how texture, quad kind and clip decide where a batch
 * ends and which quads are kept.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList2D.h"

namespace engine::test {
namespace {

std::shared_ptr<Texture> MakeTexture(int w, int h) { return Texture::Create("t", Image::Filled(w, h, 255, 255, 255)); }

// Relies on four vertices per quad, with the bottom-left corner at index 0 and the top-right at
// index 2.
Rect QuadRect(const DrawList2D& list, size_t quad) {
  const UiVertex& bl = list.Vertices()[quad * 4];
  const UiVertex& tr = list.Vertices()[quad * 4 + 2];
  return {bl.position.x, bl.position.y, tr.position.x - bl.position.x, tr.position.y - bl.position.y};
}

struct SliceCase {
  const char* name;
  Rect rect;
  glm::vec4 border;  // left, bottom, right, top
  size_t quads;
  Rect firstCorner;  // bottom-left cell
  Rect lastCorner;   // top-right cell
};
void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.name; }

class NineSliceTest : public ::testing::TestWithParam<SliceCase> {};

TEST_P(NineSliceTest, CornersKeepTheirSizeAndTheMiddleStretches) {
  const SliceCase& c = GetParam();
  auto sprite = Sprite::Create(MakeTexture(32, 32), c.border);
  DrawList2D list;
  list.AddSlicedSprite(c.rect, *sprite, Color::White());
  ASSERT_EQ(list.QuadCount(), c.quads);
  EXPECT_EQ(QuadRect(list, 0), c.firstCorner);
  EXPECT_EQ(QuadRect(list, c.quads - 1), c.lastCorner);
  // The bottom-left corner samples exactly the border of the texture.
  EXPECT_FLOAT_EQ(list.Vertices()[2].uv.x, c.quads == 1 ? 1.0f : c.border.x / 32);
}

// In "stretched" the last corner starts at 10 + 200 - 8 = 202 and 20 + 100 - 4 = 116. In
// "smaller_than_borders" the side borders need 16 but only 8 is there, so each shrinks to 4; the
// middle column has no width, leaving 2 x 3 = 6 quads.
INSTANTIATE_TEST_SUITE_P(
    Slices, NineSliceTest,
    ::testing::Values(
        SliceCase{"stretched", {10, 20, 200, 100}, {8, 4, 8, 4}, 9, {10, 20, 8, 4}, {202, 116, 8, 4}},
        SliceCase{"smaller_than_borders", {0, 0, 8, 100}, {8, 4, 8, 4}, 6, {0, 0, 4, 4}, {4, 96, 4, 4}},
        SliceCase{"left_border_only", {0, 0, 100, 50}, {10, 0, 0, 0}, 2, {0, 0, 10, 50}, {10, 0, 90, 50}},
        SliceCase{"no_border_is_simple", {5, 5, 40, 40}, {0, 0, 0, 0}, 1, {5, 5, 40, 40}, {5, 5, 40, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

// The two equal rects share batch 0. Then the texture, the kind, the first clip, the nested clip
// and finally the return to an unclipped rect each start another, giving six batches for seven
// quads.
TEST(DrawList2DTest, BatchesSplitOnTextureKindAndClip) {
  auto a = MakeTexture(1, 1), b = MakeTexture(1, 1);
  DrawList2D list;
  const Rect r{0, 0, 10, 10}, uv{0, 0, 1, 1};
  list.AddRect(r, uv, Color::White(), a);
  list.AddRect(r, uv, Color::White(), a);
  list.AddRect(r, uv, Color::White(), b);
  list.AddGlyph(r, uv, Color::White(), b);
  list.PushClip({0, 0, 50, 50});
  list.AddGlyph(r, uv, Color::White(), b);
  list.PushClip({40, 40, 100, 100});
  list.AddGlyph(r, uv, Color::White(), b);
  list.PopClip();
  list.PopClip();
  list.AddRect(r, uv, Color::White(), nullptr);

  ASSERT_EQ(list.Batches().size(), 6u);
  EXPECT_EQ(list.Batches()[0].quadCount, 2u);
  EXPECT_EQ(list.Batches()[2].kind, QuadKind::Text);
  EXPECT_EQ(*list.Batches()[4].clip, (Rect{40, 40, 10, 10}));  // nested clips intersect
  EXPECT_FALSE(list.Batches()[5].clip.has_value());
  EXPECT_EQ(list.Batches()[5].texture, Texture::White());
  EXPECT_EQ(list.QuadCount(), 7u);
  EXPECT_EQ(list.TextQuadCount(), 3u);
}

// The two clips don't overlap, so even a quad lying inside the outer one is dropped. One pop
// brings the outer clip back, and Clear must remove that clip as well as the quads.
TEST(DrawList2DTest, QuadsInsideAnEmptyClipAreDropped) {
  DrawList2D list;
  list.PushClip({0, 0, 10, 10});
  list.PushClip({20, 20, 10, 10});
  list.AddRect({0, 0, 5, 5}, {0, 0, 1, 1}, Color::White(), nullptr);
  EXPECT_EQ(list.QuadCount(), 0u);
  list.PopClip();
  list.AddRect({0, 0, 5, 5}, {0, 0, 1, 1}, Color::White(), nullptr);
  EXPECT_EQ(list.QuadCount(), 1u);
  list.Clear();
  EXPECT_EQ(list.QuadCount(), 0u);
  EXPECT_FALSE(list.CurrentClip().has_value());
}

}  // namespace
}  // namespace engine::test
