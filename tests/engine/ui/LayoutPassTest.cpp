/*
 * Builds a row of cells under a canvas, changes one thing at a time and checks the rectangles or
 * the number of layout passes that result. Build makes the scene and steps it until the layout
 * rests; a test then makes its change, usually steps the engine, and reads positions through
 * DrawnRect and Span or sizes through Size. The table test calls Build again before each case, so
 * the member pointers are replaced between cases. The last two tests take no step of their own,
 * because parent sizes and the list of drawn graphics must be right straight after a change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine::ui::test {
namespace {

// A panel stretched over the screen holding a row: three 100x50 cells, 10 apart, pinned to the row's
// left edge and as tall as the row; the row is as wide as its cells and as tall as the panel. The
// canvas lays the row out only when something it reads changed, so each change below shows in the
// layout only if it marks the canvas.
class LayoutPassTest : public UiFixture {
 protected:
  LayoutPassTest() { Build(); }

  // Runs once from the constructor and again for each table case. Pointers taken from the scene
  // before a call must not be used after it.
  void Build() {
    if (panel) GameObject::DestroyImmediate(&panel->GetGameObject());
    // Undoes the height set by the screen size case, so the cases do not depend on their order.
    Screen().height = 1920;
    panel = MakeRect("panel", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    row = MakeRect("row", &panel->GetGameObject(), {0, 0}, {0, 1}, {0, 0}, {0, 0});
    // With the pivot at the left edge, the fitter widens the row to the right only. A centred
    // pivot would spread a width of 320 from -160 to 160 and shift the cells.
    row->SetPivot({0, 0});
    group = row->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    // The arguments are width, then height: cells keep their own 100 width, while their 50 height
    // gives way to the row's 1920.
    group->SetChildControl(false, true);
    group->SetChildForceExpand(false, true);
    fitter = row->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::Fit::PreferredSize);
    cells.clear();
    for (const char* name : {"a", "b", "c"}) cells.push_back(AddCell(name, row));
    // Lets the new scene settle, so that later passes come from the test's change and not from
    // building.
    engine.StepFrames(3);
  }
  RectTransform* AddCell(const char* name, RectTransform* parent) {
    return MakeRect(name, &parent->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
  }
  // Finds a cell by its place in the hierarchy, for cells that were never put in the vector or
  // whose stored pointer is stale. The index must exist.
  RectTransform* RowChild(int index) const {
    return row->GetTransform().GetChild(index)->GetGameObject().GetComponent<RectTransform>();
  }
  // Turns something off, grows the first cell to 200 wide while it is off, and turns it on again.
  void GrowFirstCellWhileOff(const std::function<void(bool on)>& turn) {
    turn(false);
    // These frames, and the two after the resize, use up the marks left by the earlier changes.
    // Only turning it on again can then cause the layout that the case checks.
    engine.StepFrames(2);
    cells[0]->SetSizeDelta({200, 50});
    engine.StepFrames(2);
    turn(true);
  }
  // The cast is unchecked, so the engine must be running on a HeadlessAppFacts. Writing through
  // the reference changes what the engine reads next.
  HeadlessAppFacts& Screen() { return static_cast<HeadlessAppFacts&>(engine.App()); }
  // Where a graphic on the rectangle is drawn: through the Transform as the frame left it (WorldRect
  // would resolve the rectangle's chain first and hide a refresh the frame missed).
  static Rect DrawnRect(const RectTransform* rect) {
    const Rect r = rect->GetRect();
    const glm::mat4 toScreen = rect->GetTransform().LocalToWorldMatrix();
    // Two opposite corners describe the rectangle only while nothing in the chain is rotated. The
    // w of 1 makes the translation count.
    const glm::vec4 lo = toScreen * glm::vec4(r.x, r.y, 0, 1);
    const glm::vec4 hi = toScreen * glm::vec4(r.XMax(), r.YMax(), 0, 1);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  // The left edge and width of the drawn rectangle.
  static glm::vec2 Span(const RectTransform* rect) {
    const Rect r = DrawnRect(rect);
    return {r.x, r.width};
  }

  // The scene owns these objects. The null start matters, as Build reads the pointer on its first
  // run to see whether there is an old panel to destroy.
  RectTransform* panel = nullptr;
  RectTransform* row = nullptr;
  HorizontalLayoutGroup* group = nullptr;
  ContentSizeFitter* fitter = nullptr;
  std::vector<RectTransform*> cells;
};

TEST_F(LayoutPassTest, EveryChangeShowsInTheLayoutAfterOneFrame) {
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<void()> check;  // one frame later
  };
  // The lambdas capture this and look up the members when called, so they see the objects of the
  // latest Build, not those alive when the table was made.
  const Case cases[] = {
      {"nothing changed", [] {},
       [this] {
         // The third cell starts after two cells and two gaps, 2 * (100 + 10) = 220; the row is 3
         // * 100 + 2 * 10 = 320 wide.
         EXPECT_EQ(DrawnRect(cells[2]), (Rect{220, 0, 100, 1920}));
         EXPECT_EQ(row->Size(), glm::vec2(320, 1920));
       }},
      {"row anchors", [this] { row->SetAnchors({0, 0}, {0, 0.5f}); },
       [this] { EXPECT_FLOAT_EQ(DrawnRect(cells[1]).height, 960); }},
      {"cell size", [this] { cells[0]->SetSizeDelta({150, 50}); },
       [this] {
         // 150 + 10 + 100 + 10 = 270, and the row grows by the same 50, from 320 to 370.
         EXPECT_EQ(Span(cells[2]), glm::vec2(270, 100));
         EXPECT_FLOAT_EQ(row->Size().x, 370);
       }},
      {"row spacing", [this] { group->SetSpacing(30); }, [this] { EXPECT_EQ(Span(cells[2]), glm::vec2(260, 100)); }},
      {"cell made inactive", [this] { cells[1]->GetGameObject().SetActive(false); },
       [this] {
         // An inactive cell takes no width and no gap: 100 + 10 = 110, and the row is 2 * 100 + 10
         // = 210 wide.
         EXPECT_EQ(Span(cells[2]), glm::vec2(110, 100));
         EXPECT_FLOAT_EQ(row->Size().x, 210);
       }},
      {"cell added", [this] { AddCell("d", row); },
       [this] {
         EXPECT_EQ(Span(RowChild(3)), glm::vec2(330, 100));
         EXPECT_FLOAT_EQ(row->Size().x, 430);
       }},
      {"cell moved into the row from outside the canvas",
       [this] {
         RectTransform& shelf = RectTransform::Of(*GameObject::Create("shelf"));
         RectTransform* outside = AddCell("outside", &shelf);
         // The newcomer settles outside the canvas first, so the move itself is the only change
         // left to notice.
         engine.StepFrames(2);
         outside->GetTransform().SetParent(&row->GetTransform(), false);
       },
       [this] { EXPECT_EQ(Span(RowChild(3)), glm::vec2(330, 100)); }},
      {"cell moved out of the row", [this] { cells[0]->GetTransform().SetParent(&panel->GetTransform(), true); },
       [this] { EXPECT_EQ(Span(cells[1]), glm::vec2(0, 100)); }},
      {"cell destroyed (gone at the end of the frame)",
       [this] {
         GameObject::Destroy(&cells[0]->GetGameObject());
         // The cell leaves the tree at the end of this frame; the loop's own step is the first
         // that can lay out the remaining two.
         engine.Step();
       },
       [this] { EXPECT_EQ(Span(RowChild(0)), glm::vec2(0, 100)); }},
      {"cells reordered", [this] { cells[2]->SetAsFirstSibling(); },
       [this] {
         EXPECT_EQ(Span(cells[2]), glm::vec2(0, 100));
         EXPECT_EQ(Span(cells[0]), glm::vec2(110, 100));
       }},
      {"cell moved by hand",
       [this] {
         Transform& t = cells[1]->GetTransform();
         // The row owns its cells' positions, so the shift of 40 is undone and the cell returns to
         // 110.
         t.SetLocalPosition(t.LocalPosition() + glm::vec3(40, 0, 0));
       },
       [this] { EXPECT_EQ(Span(cells[1]), glm::vec2(110, 100)); }},
      {"group enabled after a cell grew", [this] { GrowFirstCellWhileOff([this](bool on) { group->SetEnabled(on); }); },
       [this] { EXPECT_EQ(Span(cells[1]), glm::vec2(210, 100)); }},
      {"fitter enabled after a cell grew",
       [this] { GrowFirstCellWhileOff([this](bool on) { fitter->SetEnabled(on); }); },
       [this] { EXPECT_FLOAT_EQ(row->Size().x, 420); }},
      {"group added above the row", [this] { panel->GetGameObject().AddComponent<HorizontalLayoutGroup>(); },
       [this] { EXPECT_EQ(row->AnchorMin(), glm::vec2(0, 1)); }},
      {"fit set after a cell grew",
       [this] {
         GrowFirstCellWhileOff([this](bool on) {
           fitter->SetHorizontalFit(on ? ContentSizeFitter::Fit::PreferredSize : ContentSizeFitter::Fit::Unconstrained);
         });
       },
       [this] { EXPECT_FLOAT_EQ(row->Size().x, 420); }},
      {"screen size",
       [this] {
         MakeRect("backdrop", &panel->GetGameObject(), {0, 0.5f}, {1, 1}, {0, 0}, {0, 0});
         engine.StepFrames(2);
         Screen().height = 2400;
       },
       [this] {
         EXPECT_EQ(DrawnRect(panel), (Rect{0, 0, 1080, 2400}));
         const auto* backdrop = panel->GetTransform().Find("backdrop")->GetGameObject().GetComponent<RectTransform>();
         // The backdrop is no part of the row. Its anchors span the upper half of the panel, so it
         // must follow the new height too: 2400 / 2 = 1200 for both its bottom and its height.
         EXPECT_EQ(DrawnRect(backdrop), (Rect{0, 1200, 1080, 1200}));
         EXPECT_EQ(DrawnRect(cells[0]), (Rect{0, 0, 100, 2400}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    c.change();
    // The single frame a change is given; a layout that came a frame late would fail the check.
    engine.Step();
    c.check();
  }
}

TEST_F(LayoutPassTest, AFrameWithNoChangeLaysNothingOut) {
  GameObject* world = GameObject::Create("world object");
  // The count runs on from building the scene, so the test compares differences from this value.
  const int settled = canvas->LayoutPasses();
  for (int i = 0; i < 5; ++i) {
    // changes outside the canvas are not the layout's
    world->GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
    // Odd rounds switch the object off and even ones on, so activation changes as well as
    // position.
    world->SetActive(i % 2 == 0);
    engine.Step();
  }
  EXPECT_EQ(canvas->LayoutPasses(), settled);

  // a change costs a pass that lays out and one that finds the layout settled, then none
  cells[0]->SetSizeDelta({120, 50});
  engine.StepFrames(4);
  EXPECT_EQ(canvas->LayoutPasses(), settled + 2);
  EXPECT_EQ(Span(cells[1]), glm::vec2(130, 100));
}

TEST_F(LayoutPassTest, ARectAnimatedEveryFrameIsLaidOutEveryFrame) {
  for (int frame = 1; frame <= 5; ++frame) {
    cells[0]->SetSizeDelta({100.0f + 10.0f * static_cast<float>(frame), 50});
    engine.Step();
    // In frame 1 the first cell is 110 wide and its neighbour starts at 120; in frame 5 it is 150
    // wide and the neighbour starts at 160.
    EXPECT_FLOAT_EQ(Span(cells[1]).x, 110.0f + 10.0f * static_cast<float>(frame)) << "frame " << frame;
  }
}

TEST_F(LayoutPassTest, AStretchedRectReadsItsCurrentParentAtOnce) {
  RectTransform* a = MakeRect("a", nullptr, {0, 0}, {0, 0}, {0, 0}, {200, 200});
  RectTransform* b = MakeRect("b", nullptr, {0, 0}, {0, 0}, {0, 0}, {300, 300});
  RectTransform* child = MakeRect("child", &a->GetGameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  // The anchors span the parent and the size delta is zero, so the child's size equals its
  // parent's.
  EXPECT_EQ(child->Size(), glm::vec2(200));
  child->GetTransform().SetParent(&b->GetTransform(), false);
  EXPECT_EQ(child->Size(), glm::vec2(300));
  GameObject* plain = GameObject::Create("plain", &canvasObject->GetTransform());
  child->GetTransform().SetParent(&plain->GetTransform(), false);
  EXPECT_EQ(child->Size(), glm::vec2(0));  // no parent rectangle
  // Gives the plain object a rectangle, which the child must pick up although its own parent link
  // has not changed.
  RectTransform::Of(*plain).SetSizeDelta({50, 50});
  EXPECT_EQ(child->Size(), glm::vec2(50));
  // Destroying a component shows at once, unlike destroying a whole object, which waits for the
  // end of the frame.
  GameObject::Destroy(plain->GetComponent<RectTransform>());
  EXPECT_EQ(child->Size(), glm::vec2(0));
}

TEST_F(LayoutPassTest, DrawnGraphicsFollowTheTree) {
  Image* image = MakeImage("image", &panel->GetGameObject(), {0, 0}, {10, 10});
  // Fetches the list anew on each call and compares pointers only, so it can still be asked after
  // the image is destroyed.
  auto drawn = [this, image] {
    const auto& all = canvas->DrawnGraphics();
    return std::find(all.begin(), all.end(), image) != all.end();
  };
  EXPECT_TRUE(drawn());
  image->SetEnabled(false);
  EXPECT_FALSE(drawn());
  image->SetEnabled(true);
  // The image itself stays enabled here; it drops out because an ancestor is inactive.
  panel->GetGameObject().SetActive(false);
  EXPECT_FALSE(drawn());
  panel->GetGameObject().SetActive(true);
  EXPECT_TRUE(drawn());
  GameObject::Destroy(image);  // gone at once, not at the end of the frame
  EXPECT_FALSE(drawn());
}

}  // namespace
}  // namespace engine::ui::test
