/*
 * Puts child rectangles under one 600x400 group, lets a row or grid layout arrange them, and
 * compares the resulting screen rectangles with hand-computed ones. The group's lower-left corner
 * is the screen origin and y grows upwards, so a child at the top has the largest y. Positions are
 * read after a canvas refresh, which runs the layout; a preferred size can be asked for without
 * one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine::ui::test {
namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  RectTransform* group = MakeRect("group", nullptr, {0, 0}, {0, 0}, {0, 0}, {600, 400});
  // Moving the pivot to the corner keeps the anchored position, so the group spans 0 to 600 by 0
  // to 400 instead of being centred on the origin.
  LayoutGroupTest() { group->SetPivot({0, 0}); }

  // Sibling order follows creation order, and the layout fills its slots in that order. The
  // centred anchors would stack the children in the middle, so the expected places come from the
  // layout alone.
  std::vector<RectTransform*> AddChildren(int count, glm::vec2 size) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < count; ++i)
      children.push_back(MakeRect(std::string("c").append(std::to_string(i)), &group->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {0, 0}, size));
    return children;
  }
};

TEST_F(LayoutGroupTest, HorizontalRowKeepsSizesAndSpacing) {
  auto* row = group->GetGameObject().AddComponent<HorizontalLayoutGroup>();
  row->SetPadding({10, 10, 20, 20});
  row->SetSpacing(5);
  row->SetChildForceExpand(false, false);
  auto children = AddChildren(3, {100, 50});
  children[1]->GetGameObject().SetActive(false);  // inactive children take no slot
  canvas->Refresh();
  EXPECT_EQ(children[0]->WorldRect(), (Rect{10, 330, 100, 50}));
  // The third child takes the second slot: 10 padding + 100 width + 5 spacing = 115. Its y is 400
  // - 20 - 50 = 330.
  EXPECT_EQ(children[2]->WorldRect(), (Rect{115, 330, 100, 50}));
}

TEST_F(LayoutGroupTest, HorizontalRowWithControlAndExpandSharesTheWidth) {
  auto* row = group->GetGameObject().AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(30);
  row->SetChildControl(true, true);
  row->SetChildForceExpand(true, true);
  auto children = AddChildren(3, {10, 10});
  canvas->Refresh();
  // Two gaps of 30 leave 540 of the 600 width, so a child gets 180; the third starts at 2 * (180 +
  // 30) = 420.
  EXPECT_EQ(children[0]->WorldRect(), (Rect{0, 0, 180, 400}));
  EXPECT_EQ(children[2]->WorldRect(), (Rect{420, 0, 180, 400}));
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeft) {
  auto* grid = group->GetGameObject().AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 100});
  grid->SetSpacing({10, 20});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
  auto children = AddChildren(7, {1, 1});
  canvas->Refresh();
  EXPECT_EQ(grid->GridSize(), glm::ivec2(3, 3));
  EXPECT_EQ(children[0]->WorldRect(), (Rect{0, 300, 100, 100}));
  EXPECT_EQ(children[2]->WorldRect(), (Rect{220, 300, 100, 100}));
  // Child 6 opens the third row: 400 - 2 * (100 + 20) - 100 = 60.
  EXPECT_EQ(children[6]->WorldRect(), (Rect{0, 60, 100, 100}));
  EXPECT_EQ(grid->PreferredSize(), glm::vec2(320, 340));
}

TEST_F(LayoutGroupTest, FlexibleGridFitsColumnsAndCentres) {
  auto* grid = group->GetGameObject().AddComponent<GridLayoutGroup>();
  grid->SetCellSize({140, 100});
  grid->SetChildAlignment(Alignment::UpperCenter);
  auto children = AddChildren(5, {1, 1});
  canvas->Refresh();
  // Four cells of 140 fit in 600 and a fifth does not. The 40 left over is split by the centring,
  // hence x = 20 below.
  EXPECT_EQ(grid->GridSize(), glm::ivec2(4, 2));
  EXPECT_EQ(children[4]->WorldRect(), (Rect{20, 200, 140, 100}));
}

TEST_F(LayoutGroupTest, FittedContentGrowsWithItsCells) {
  auto* grid = group->GetGameObject().AddComponent<GridLayoutGroup>();
  grid->SetCellSize({200, 100});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
  auto* fitter = group->GetGameObject().AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
  auto children = AddChildren(7, {1, 1});
  canvas->Refresh();
  EXPECT_EQ(group->Size(), glm::vec2(600, 300));
  EXPECT_EQ(children[6]->WorldRect(), (Rect{0, 0, 200, 100}));
  // Six active cells need only two rows, so the fitted height must shrink as well as grow.
  children[6]->GetGameObject().SetActive(false);
  canvas->Refresh();
  EXPECT_EQ(group->Size(), glm::vec2(600, 200));
}

TEST_F(LayoutGroupTest, RowPreferredSizeSumsItsChildren) {
  auto* row = group->GetGameObject().AddComponent<HorizontalLayoutGroup>();
  row->SetSpacing(10);
  row->SetPadding({5, 5, 0, 0});
  AddChildren(3, {100, 40});
  // 5 + 3 * 100 + 2 * 10 + 5 = 330.
  EXPECT_EQ(row->PreferredSize(), glm::vec2(330, 40));
}

}  // namespace
}  // namespace engine::ui::test
