/*
 * Checks text from bytes to quads. Laying out is tested with invented metrics, so wrapping,
 * alignment and decoding have exact expected numbers. The font tests load real font files and
 * follow a glyph from measuring, through drawing into the atlas, to its texture coordinates. The
 * last tests put a text component on a canvas and read back its mesh. Fonts are shared by file and
 * size, so tests that depend on a fresh or growing atlas use a size of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "UiFixture.h"
#include "engine/core/AssetsFolder.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui::test {
namespace {

using ::testing::ElementsAre;

// Every glyph 10 wide, lines 20 apart, ascent 15.
class FixedMetrics : public FontMetrics {
 public:
  float Advance(char32_t) const override { return 10; }
  float LineHeight() const override { return 20; }
  float Ascent() const override { return 15; }
};

// Copies the text of the laid-out lines, so a whole layout compares with one expected list.
std::vector<std::u32string> LinesOf(const TextLayout& layout) {
  std::vector<std::u32string> lines;
  for (const auto& l : layout.Lines()) lines.push_back(l.text);
  return lines;
}

TEST(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndHonoursNewlines) {
  FixedMetrics metrics;
  struct Case {
    const char* text;
    bool wrap;
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      {"one two three", true, {U"one two", U"three"}},
      {"one two three", false, {U"one two three"}},
      {"abcdefghijkl", true, {U"abcdefgh", U"ijkl"}},
      {"a\nb", false, {U"a", U"b"}},
      {"", true, {U""}},
  };
  for (const Case& c : cases) {
    // The box is 80 wide and a glyph 10, so a line holds 8 glyphs. "one two" takes 70, and adding
    // " three" would make 130, so it wraps at the space. The 12 letters without a space are cut
    // after the eighth. Empty text still gives one empty line.
    TextLayout layout(c.text, metrics, {0, 0, 80, 100}, {Alignment::UpperLeft, c.wrap, 1});
    EXPECT_EQ(LinesOf(layout), c.lines) << c.text;
  }
}

TEST(TextLayoutTest, AlignsLinesInTheBox) {
  FixedMetrics metrics;
  struct Case {
    Alignment alignment;
    glm::vec2 firstPen;
  };
  // The pen is on the baseline, 15 below the top of the first line, with y pointing up. UpperLeft
  // gives 100 - 15 = 85. MiddleCenter has its top at 100 - 30 = 70, so 55, and x is (100 - 30) / 2
  // = 35. LowerRight has its top at 40, so 25, and x is 100 - 30 = 70.
  const Case cases[] = {
      {Alignment::UpperLeft, {0, 85}},
      {Alignment::MiddleCenter, {35, 55}},  // 2 lines of 20 in a box of 100: 30 above
      {Alignment::LowerRight, {70, 25}},
  };
  for (const Case& c : cases) {
    TextLayout layout("abc\nde", metrics, {0, 0, 100, 100}, {c.alignment, true, 1});
    EXPECT_EQ(layout.Glyphs().front().pen, c.firstPen) << static_cast<int>(c.alignment);
    EXPECT_EQ(layout.Extent(), glm::vec2(30, 40));
  }
}

TEST(TextLayoutTest, BrokenUtf8ShowsReplacementCharacters) {
  EXPECT_EQ(TextLayout::DecodeUtf8("a\xC3\xA9z"), U"a\u00E9z");
  EXPECT_EQ(TextLayout::DecodeUtf8("a\xC3"), U"a\uFFFD");
  // The literal is split because a hex escape takes in all hex digits that follow, and b is one of
  // them.
  EXPECT_EQ(TextLayout::DecodeUtf8("\xFF" "b"), U"\uFFFDb");
}

TEST(FontTest, DefaultFontMeasuresAndRasterisesGlyphs) {
  auto font = Font::Get(Font::DefaultFile(), 32);
  ASSERT_TRUE(font->HasFace());
  EXPECT_GT(font->Advance(U'W'), font->Advance(U'i'));
  EXPECT_GT(font->LineHeight(), 32 * 0.9f);
  const Font::GlyphInfo* glyph = font->Glyph(U'A');
  ASSERT_NE(glyph, nullptr);
  EXPECT_GT(glyph->quad.width, 0);
  EXPECT_GT(glyph->uv.width, 0);
  EXPECT_GT(font->Atlas()->GetImage().CountDistinctColors(4), 1);
}

TEST(FontTest, AFontGetsItsAtlasWithTheFirstGlyphDrawnOneByteATexel) {
  // Nothing else here uses size 29, so the font arrives without glyphs drawn by another test,
  // which the empty atlas below depends on.
  auto font = Font::Get(Font::DefaultFile(), 29);
  EXPECT_GT(font->Advance(U'W'), 0);
  EXPECT_TRUE(font->Atlas()->GetImage().Empty()) << "measuring needs no atlas";
  const std::uint32_t version = font->Atlas()->Version();
  ASSERT_NE(font->Glyph(U'W'), nullptr);
  const engine::Image& atlas = font->Atlas()->GetImage();
  EXPECT_TRUE(atlas.IsCoverage());
  EXPECT_EQ(atlas.Pixels().size(), static_cast<size_t>(atlas.Width()) * atlas.Height());
  EXPECT_GT(font->Atlas()->Version(), version) << "the GPU copy must be uploaded again";
  EXPECT_GT(atlas.CountDistinctColors(4), 1);
  // A coverage image stores one byte a texel but is read back as a full colour: white with the
  // coverage as alpha, so an untouched texel reads 0xFFFFFF00.
  EXPECT_EQ(atlas.PixelAt(0, 0), 0xFFFFFF00u) << "white, transparent outside the glyphs";
}

TEST(FontTest, AFontIsSharedWhileUsedAndGoesWithItsLastUser) {
  auto font = Font::Get(Font::DefaultFile(), 27);
  EXPECT_EQ(Font::Get(Font::DefaultFile(), 27), font);
  EXPECT_NE(Font::Get(Font::DefaultFile(), 28), font);
  // A weak pointer does not keep the font alive. The fonts returned inside the comparisons above
  // are released at the end of their statements, so resetting this pointer drops the last owner,
  // provided that the font cache holds none.
  std::weak_ptr<Font> watch = font;
  font.reset();
  EXPECT_TRUE(watch.expired());
}

TEST(FontTest, MissingFontIsNamedAndReplacedByTheDefault) {
  LogCapture log;
  auto font = Font::Get("/nowhere/Missing.ttf", 20);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nowhere/Missing.ttf"));
  EXPECT_EQ(font->File(), Font::DefaultFile());
  EXPECT_GT(font->Advance(U'a'), 0);
}

// The game's rounded font lacks most scripts of the translated strings; those glyphs come from
// the default font, on the same baseline.
TEST(FontTest, AGlyphTheFontLacksIsTakenFromTheDefaultFont) {
  const std::string rounded = (AssetsFolder::Find().Path() / "Fonts" / "Comfortaa-Bold.ttf").generic_string();
  auto font = Font::Get(rounded, 32);
  ASSERT_EQ(font->File(), rounded);
  EXPECT_FALSE(font->FallsBack(U'A'));
  EXPECT_TRUE(font->FallsBack(U'\u05D0'));  // Hebrew alef
  EXPECT_GT(font->Advance(U'\u05D0'), 0);
  const Font::GlyphInfo* alef = font->Glyph(U'\u05D0');
  ASSERT_NE(alef, nullptr);
  EXPECT_GT(alef->quad.width, 0);
  const Font::GlyphInfo* a = font->Glyph(U'a');
  ASSERT_NE(a, nullptr);
  EXPECT_NEAR(alef->quad.y, a->quad.y, 32 * 0.3f);  // both sit near the baseline
}

// Adds glyphs until the font's atlas has grown once; false if it never does.
bool GrowAtlas(Font& font) {
  // A changed layout number is the sign of growth. It is checked before each further glyph, so
  // drawing stops right after the first growth. The 94 visible ASCII characters come first, then
  // 400 accented and extended Latin ones if those did not fill the atlas.
  const int layout = font.AtlasLayout();
  for (char32_t c = U'!'; c <= U'~' && font.AtlasLayout() == layout; ++c) font.Glyph(c);
  for (char32_t c = U'\u00C0'; c <= U'\u024F' && font.AtlasLayout() == layout; ++c) font.Glyph(c);
  return font.AtlasLayout() != layout;
}

// The glyph's box in atlas texels, bottom row first, read from its texture coordinates.
std::vector<std::uint32_t> TexelsOf(Font& font, const Font::GlyphInfo& glyph) {
  const engine::Image& atlas = font.Atlas()->GetImage();
  // Coordinates are fractions of the atlas size, so multiplying gives texels again. Rounding
  // matters: a product a hair under a whole number would be cut to the texel before.
  const int x0 = static_cast<int>(std::lround(glyph.uv.x * atlas.Width()));
  const int y0 = static_cast<int>(std::lround(glyph.uv.y * atlas.Height()));
  const int w = static_cast<int>(std::lround(glyph.uv.width * atlas.Width()));
  const int h = static_cast<int>(std::lround(glyph.uv.height * atlas.Height()));
  std::vector<std::uint32_t> texels;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) texels.push_back(atlas.PixelAt(x, y));
  return texels;
}

TEST(FontTest, TheAtlasStartsShortAndGrowsWithoutMovingTheGlyphsInIt) {
  auto font = Font::Get(Font::DefaultFile(), 48);
  // Copied, not referenced, so the coordinates from before the growth remain for comparison.
  const Font::GlyphInfo first = *font->Glyph(U'Q');
  const std::vector<std::uint32_t> before = TexelsOf(*font, first);
  const int shortHeight = font->Atlas()->GetImage().Height();
  EXPECT_LT(shortHeight, font->Atlas()->GetImage().Width()) << "one glyph needs no square atlas";
  ASSERT_TRUE(GrowAtlas(*font));
  EXPECT_GT(font->Atlas()->GetImage().Height(), shortHeight);
  const Font::GlyphInfo moved = *font->Glyph(U'Q');
  EXPECT_FLOAT_EQ(moved.uv.x, first.uv.x);
  EXPECT_LT(moved.uv.height, first.uv.height) << "the same texels are a smaller part of a taller atlas";
  EXPECT_EQ(TexelsOf(*font, moved), before);
  // The glyph box has to hold both blank and inked texels, otherwise the equality above could pass
  // on an empty area.
  EXPECT_GT(std::count(before.begin(), before.end(), 0xFFFFFF00u), 0);
  EXPECT_LT(std::count(before.begin(), before.end(), 0xFFFFFF00u), static_cast<long>(before.size()));
}

class TextTest : public UiFixture {};

TEST_F(TextTest, OneQuadPerVisibleGlyphInsideTheRectangle) {
  RectTransform* rect = MakeRect("label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200});
  auto* text = rect->GetGameObject().AddComponent<Text>();
  text->SetFont(Font::DefaultFile(), 40);
  text->SetText("Level 12");
  text->SetAlignment(Alignment::MiddleCenter);
  const UiMesh& mesh = text->GetMesh();
  EXPECT_EQ(mesh.quads.size(), 7u);  // the space draws nothing
  for (const auto& quad : mesh.quads) {
    // The rectangle is 600 wide around its centre, so local x runs from -300 to 300. Corners 0 and
    // 2 are used as the left and right side of the quad.
    EXPECT_GT(quad[0].position.x, -300);
    EXPECT_LT(quad[2].position.x, 300);
  }
  EXPECT_GT(text->PreferredWidth(), 100);
  EXPECT_LT(text->PreferredWidth(), 600);
}

TEST_F(TextTest, ATextBuiltBeforeItsFontsAtlasGrewIsBuiltAgainWithTheNewCoordinates) {
  RectTransform* rect = MakeRect("score", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200});
  auto* text = rect->GetGameObject().AddComponent<Text>();
  text->SetFont(Font::DefaultFile(), 47);
  text->SetText("Q");
  // The height of Q in texture coordinates while the atlas is still short. This call also builds
  // the mesh, which must happen before the atlas grows for the test to mean anything.
  const float builtHeight = text->GetMesh().quads.at(0)[1].uv.y - text->GetMesh().quads.at(0)[0].uv.y;
  auto font = Font::Get(Font::DefaultFile(), 47);  // the same font, drawing other glyphs elsewhere
  ASSERT_TRUE(GrowAtlas(*font));
  const Font::GlyphInfo& q = *font->Glyph(U'Q');
  // Asking for the mesh again has to notice the new atlas layout, although neither text, font nor
  // rectangle changed. Old coordinates would span too much of the taller atlas.
  const UiMesh::Quad& quad = text->GetMesh().quads.at(0);
  EXPECT_FLOAT_EQ(quad[0].uv.y, q.uv.y);
  EXPECT_FLOAT_EQ(quad[1].uv.y, q.uv.YMax());
  EXPECT_LT(quad[1].uv.y - quad[0].uv.y, builtHeight);
}

}  // namespace
}  // namespace engine::ui::test
