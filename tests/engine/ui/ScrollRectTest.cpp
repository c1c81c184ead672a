/*
 * Drives scroll views with simulated pointer drags and engine steps, then reads the content's
 * anchored position. Free scrolling is tested for edges, springing back, inertia and normalised
 * position; paged scrolling for which page it settles on. A drag helper leaves the pointer down,
 * so a test must lift it before starting another drag or watching what happens after release.
 * Motion after release needs the engine to be stepped.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui::test {
namespace {

// A 400x400 viewport in the middle of the screen over a 400x1200 content, top edges aligned.
class ScrollRectTest : public UiFixture {
 protected:
  ScrollRectTest() {
    viewport->GetGameObject().AddComponent<RectMask>();
    scroll = viewport->GetGameObject().AddComponent<ScrollRect>();
    // With anchors and pivot at the top, a y of 0 aligns the top edges and a positive y moves the
    // content up. The range is 1200 - 400 = 800.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    canvas->Refresh();
  }
  float ContentY() const { return content->AnchoredPosition().y; }
  void DragBy(float dy, int steps = 10) {
    Down(kCentre);
    DragTo(kCentre + glm::vec2(0, dy), steps);
  }

  // These initialisers run in this order and before the constructor body; the content needs the
  // viewport to exist.
  RectTransform* viewport = MakeRect("viewport", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  // Gives the pointer a graphic to hit where no content graphic lies.
  Image* background = viewport->GetGameObject().AddComponent<Image>();
  RectTransform* content = MakeRect("content", &viewport->GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 1200});
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointer) {
  glm::vec2 reported(-1);
  scroll->OnValueChanged().Subscribe([&](glm::vec2 v) { reported = v; });
  DragBy(300);
  // The normalised position is 1 at the top and 0 at the bottom, so 300 of 800 gives 0.625.
  EXPECT_NEAR(reported.y, 1 - 300.0f / 800.0f, 1e-4);
  EXPECT_NEAR(ContentY(), 300, 1e-3);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 300.0f / 800.0f, 1e-4);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdge) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  DragBy(-200);
  EXPECT_NEAR(ContentY(), 0, 1e-3);
  // The first drag must end before the second begins.
  Up(pointer.position);
  DragBy(1500);
  EXPECT_NEAR(ContentY(), 800, 1e-3);
}

TEST_F(ScrollRectTest, ElasticContentStretchesLessThanThePointerAndSpringsBack) {
  DragBy(-200);
  const float stretched = ContentY();
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -200);
  // The movement type is left at its default, elastic. Past the edge, the 200 pulled is damped
  // according to the viewport's height of 400.
  EXPECT_NEAR(stretched, -ScrollRect::RubberDelta(200, 400), 1e-3);
  Up(pointer.position);
  EXPECT_TRUE(engine.StepUntil([&] { return std::abs(ContentY()) < 0.5f; }, 1.0));
  engine.StepFrames(30);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
  // Exactly zero, not merely small: the spring has to come to rest.
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndDies) {
  DragBy(100, 5);
  Up(pointer.position);
  const float released = ContentY();
  engine.StepFrames(5);
  EXPECT_GT(ContentY(), released);
  EXPECT_TRUE(engine.StepUntil([&] { return scroll->Velocity() == glm::vec2(0); }, 10.0));
  const float rest = ContentY();
  engine.StepFrames(10);
  // Exact equality, because content with zero velocity must not drift at all.
  EXPECT_EQ(ContentY(), rest);
}

TEST_F(ScrollRectTest, WithoutInertiaTheContentStopsOnRelease) {
  scroll->SetInertia(false);
  DragBy(200, 5);
  Up(pointer.position);
  const float released = ContentY();
  engine.StepFrames(10);
  EXPECT_EQ(ContentY(), released);
}

TEST_F(ScrollRectTest, NormalisedPositionPutsTheContentWithinItsRange) {
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(ContentY(), 800, 1e-3);
  scroll->SetVerticalNormalizedPosition(0.75f);
  EXPECT_NEAR(ContentY(), 200, 1e-3);
}

TEST_F(ScrollRectTest, DragStartedOnAButtonScrollsAndDoesNotClick) {
  Image* cell = MakeImage("cell", &content->GetGameObject(), {0, -200}, {400, 200});
  // Measured from the content's top, a y of -200 puts the cell's centre in the middle of the 400
  // high viewport, so the press lands on the button.
  cell->GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
  auto* button = cell->GetGameObject().AddComponent<Button>();
  int clicks = 0;
  button->OnClick().Subscribe([&] { ++clicks; });
  DragBy(100);
  Up(pointer.position);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(ContentY(), 90);
  EXPECT_NE(button->CurrentState(), SelectionState::Pressed);
}

class ScrollSnapTest : public UiFixture {
 protected:
  ScrollSnapTest() {
    snap = viewport->GetGameObject().AddComponent<HorizontalScrollSnap>();
    snap->SetContent(content);
    for (int i = 0; i < 4; ++i) MakeImage("page" + std::to_string(i), &content->GetGameObject(), {0, 0}, {300, 300});
    // Subscribed after the pages are added, so the list records later page changes only.
    snap->OnPageChanged().Subscribe([this](int page) { pages.push_back(page); });
  }
  RectTransform* viewport = MakeRect("viewport", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 400});
  Image* background = viewport->GetGameObject().AddComponent<Image>();
  RectTransform* content = MakeRect("content", &viewport->GetGameObject(), {0, 0}, {0, 1}, {0, 0}, {0, 0});
  HorizontalScrollSnap* snap = nullptr;
  std::vector<int> pages;
};

TEST_F(ScrollSnapTest, StartsOnTheStartingPageAndSettlesOnTheNearestPage) {
  snap->SetStartingPage(2);
  snap->UpdateLayout();
  EXPECT_EQ(snap->CurrentPage(), 2);
  // Pages are one viewport width apart, 500, although the images are 300 wide: page 2 lies at -2 *
  // 500.
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -1000);
  Down(kCentre);
  DragTo(kCentre + glm::vec2(-300, 0), 30);  // slow: past half a page
  Up(pointer.position);
  EXPECT_EQ(snap->CurrentPage(), 3);
  EXPECT_TRUE(engine.StepUntil([&] { return !snap->IsSettling(); }, 3.0));
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -1500);
  // Starting on page 2 was not reported as a change; only the turn to page 3 was.
  EXPECT_EQ(pages, std::vector<int>{3});
}

TEST_F(ScrollSnapTest, FastShortSwipeTurnsOnePageAndStopsAtTheLast) {
  snap->SetStartingPage(9);
  snap->UpdateLayout();
  EXPECT_EQ(snap->CurrentPage(), 3);  // clamped to the pages there are
  Down(kCentre);
  // 120 is well short of the 250 that make half a page, but in three steps it is fast enough to
  // turn back one page.
  DragTo(kCentre + glm::vec2(120, 0), 3);
  Up(pointer.position);
  EXPECT_EQ(snap->CurrentPage(), 2);
  snap->GoToPage(7);
  // The current page changes at once, without waiting for the content to settle, and a page past
  // the end becomes the last.
  EXPECT_EQ(snap->CurrentPage(), 3);
}

}  // namespace
}  // namespace engine::ui::test
