/*
 * Checks how anchors, pivot, anchored position and size delta turn into a screen rectangle, and
 * how that survives resizing, moving and reparenting. Rectangles are expressed in canvas units and
 * measured in screen pixels; the two agree on the default 1080x1920 screen and differ on the
 * half-size one used at the end. A parent of null places a rectangle directly on the canvas. Many
 * reads come straight after a setter, so the results must be current without a canvas refresh.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine::ui::test {
namespace {

class RectTransformTest : public UiFixture {};

struct LayoutCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, position, size;
  Rect expected;  // screen pixels on the 1080x1920 canvas
};

// The size is the anchor span plus the size delta, and the anchored position places the pivot
// relative to the anchors. For the inset case the width is 1080 - 100 = 980 and the height 1920 -
// 300 = 1620; the centre is at (540, 1010), so the corner is at (50, 200).
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleOnScreen) {
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"top-right, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {970, 1810, 100, 100}},
      {"stretched full screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 50}, {-100, -300}, {50, 200, 980, 1620}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rect = MakeRect(c.name, nullptr, c.anchorMin, c.anchorMax, {0, 0}, c.size);
    rect->SetPivot(c.pivot);
    rect->SetAnchoredPosition(c.position);
    Rect r = rect->WorldRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3);
  }
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsRoundTrip) {
  RectTransform* rect = MakeRect("r", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  // Offsets run from the lower anchor to the lower-left corner and from the upper anchor to the
  // upper-right corner, so insets at the top and right are negative. The width is 1080 - 20 - 40 =
  // 1020.
  rect->SetOffsetMin({20, 30});
  rect->SetOffsetMax({-40, -50});
  EXPECT_EQ(rect->OffsetMin(), glm::vec2(20, 30));
  EXPECT_EQ(rect->OffsetMax(), glm::vec2(-40, -50));
  EXPECT_EQ(rect->WorldRect(), (Rect{20, 30, 1020, 1840}));

  rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 20, 300);
  Rect r = rect->WorldRect();
  EXPECT_FLOAT_EQ(r.y, 20);
  EXPECT_FLOAT_EQ(r.height, 300);
  EXPECT_FLOAT_EQ(r.x, 20);  // the other axis keeps its offsets
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
  RectTransform* parent = MakeRect("parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  RectTransform* child = MakeRect("child", &parent->GetGameObject(), {0, 0}, {1, 0.5f}, {0, 0}, {0, 0});
  EXPECT_EQ(child->WorldRect(), (Rect{340, 760, 400, 200}));
  // The child has no size of its own: its anchors span the full width and the lower half of the
  // parent. Widening the parent to 600 moves its left edge to 540 - 300 = 240.
  parent->SetSizeDelta({600, 400});
  EXPECT_EQ(child->WorldRect(), (Rect{240, 760, 600, 200}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  RectTransform* rect = MakeRect("r", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {100, 100});
  Transform& t = rect->GetTransform();
  // Writing the plain transform must feed back into the anchored position: (10, 10) + (5, -5) =
  // (15, 5). Otherwise the next layout pass would put the rectangle back.
  t.SetLocalPosition(t.LocalPosition() + glm::vec3(5, -5, 0));
  EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(15, 5));
  canvas->Refresh();  // the canvas pass keeps the adopted position
  EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(15, 5));
  EXPECT_NEAR(rect->WorldRect().x, 540 + 15 - 50, 1e-3);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheAnchoredPositionAsAsked) {
  RectTransform* left = MakeRect("left", nullptr, {0, 0}, {0, 0}, {200, 200}, {100, 100});
  RectTransform* right = MakeRect("right", nullptr, {1, 1}, {1, 1}, {-200, -200}, {100, 100});
  RectTransform* item = MakeRect("item", &left->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {20, 20});
  const Rect before = item->WorldRect();
  // Keeping the world place means a new anchored position: the item's centre (210, 200) less the
  // new parent's centre (880, 1720) is (-670, -1520).
  item->GetTransform().SetParent(&right->GetTransform(), true);
  canvas->Refresh();
  EXPECT_EQ(item->WorldRect(), before);
  // Without keeping the world place, that same offset is carried over to the old parent, so the
  // item does not return to where it began.
  item->GetTransform().SetParent(&left->GetTransform(), false);
  canvas->Refresh();
  EXPECT_EQ(item->AnchoredPosition(), glm::vec2(before.Center() - right->WorldRect().Center()));
}

TEST_F(RectTransformTest, SiblingOrderIsTheTransformOrder) {
  RectTransform* a = MakeRect("a", nullptr, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  RectTransform* b = MakeRect("b", nullptr, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  EXPECT_LT(a->GetSiblingIndex(), b->GetSiblingIndex());
  a->SetAsLastSibling();
  EXPECT_GT(a->GetSiblingIndex(), b->GetSiblingIndex());
}

struct ScaleCase {
  glm::vec2 screen;
  float match;
  float scale;
};

// The logarithms of the width and height ratios are blended, not the ratios. In the last case the
// ratios are 2 and 1, and halfway gives the square root of 2, where a plain average would give
// 1.5.
TEST(CanvasScale, ReferenceResolutionMatchesWidthOrHeightOnALogScale) {
  const ScaleCase cases[] = {
      {{1080, 1920}, 0, 1},     {{540, 960}, 0.5f, 0.5f}, {{1080, 2400}, 0, 1},
      {{1080, 2400}, 1, 1.25f}, {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
  };
  for (const ScaleCase& c : cases)
    EXPECT_NEAR(Canvas::ScaleFor(c.screen, {1080, 1920}, c.match), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y;
}

class SmallScreenTest : public UiFixture {
 protected:
  SmallScreenTest() : UiFixture(540, 960) {}
};

TEST_F(SmallScreenTest, CanvasUnitsAreReferencePixelsScaledToTheScreen) {
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  EXPECT_EQ(RectTransform::Of(*canvasObject).Size(), glm::vec2(1080, 1920));
  RectTransform* rect = MakeRect("r", nullptr, {0, 0}, {0, 0}, {100, 100}, {200, 200});
  rect->SetPivot({0, 0});
  // Changing the pivot keeps the anchored position, so the corner lies at 100 units, which is 50
  // pixels at scale 0.5.
  EXPECT_EQ(rect->WorldRect(), (Rect{50, 50, 100, 100}));
  // The point is in pixels: (60, 60) would miss the rectangle if it were compared with canvas
  // units.
  EXPECT_TRUE(rect->ContainsScreenPoint({60, 60}));
  EXPECT_FALSE(rect->ContainsScreenPoint({160, 60}));
}

}  // namespace
}  // namespace engine::ui::test
