/*
 * Works out how many columns and rows the active children need, then puts each child in a cell of
 * one fixed size. GridSizeFor holds that calculation for both sides: PreferredSize reaches it
 * through GridSize to report a size, and Apply calls it to place children, so the reported and the
 * placed grid agree. Cell positions are measured from the group's upper-left corner with y growing
 * downward, which is the form Place takes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

#include "engine/core/ObjectReadContext.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// n cells take n * cell + (n - 1) * spacing, so one extra spacing turns the fit into a plain
// division: 320 of space with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend
// keeps rounding error from losing a cell on an exact fit. The result is at least 1 because the
// caller divides by it.
int FitCount(float space, float cell, float spacing) {
  if (cell + spacing <= 0) return 1;
  return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

glm::ivec2 GridLayoutGroup::GridSizeFor(int count) const {
  if (count <= 0) return {0, 0};
  const glm::vec2 inner = InnerSize();
  int columns = 0, rows = 0;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      columns = constraintCount_;
      // The fixed count is a divisor here, so it must be at least 1; SetConstraint keeps that
      // bound. CeilDiv rounds up so a part-filled last row counts: 7 children in 3 columns take 3
      // rows.
      rows = CeilDiv(count, columns);
      break;
    case Constraint::FixedRowCount:
      rows = constraintCount_;
      columns = CeilDiv(count, rows);
      break;
    case Constraint::Flexible:
      if (startAxis_ == Axis::Horizontal) {
        columns = FitCount(inner.x, cellSize_.x, spacing_.x);
        rows = CeilDiv(count, columns);
      } else {
        rows = FitCount(inner.y, cellSize_.y, spacing_.y);
        columns = CeilDiv(count, rows);
      }
      break;
  }
  // A fixed count larger than the children shrinks to what they fill.
  return {std::min(columns, count), std::min(rows, count)};
}

glm::ivec2 GridLayoutGroup::GridSize() const { return GridSizeFor(static_cast<int>(LayoutChildren().size())); }

glm::vec2 GridLayoutGroup::PreferredSize() const {
  glm::ivec2 grid = GridSize();
  auto span = [](int n, float cell, float spacing) { return n <= 0 ? 0.0f : n * cell + (n - 1) * spacing; };
  return {GetPadding().left + GetPadding().right + span(grid.x, cellSize_.x, spacing_.x),
          GetPadding().top + GetPadding().bottom + span(grid.y, cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::Apply() {
  std::vector<RectTransform*> children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const glm::ivec2 grid = GridSizeFor(count);
  const glm::vec2 pitch = cellSize_ + spacing_;
  const glm::vec2 needed = glm::vec2(grid) * pitch - spacing_;
  const glm::vec2 inner = InnerSize();
  // A grid larger than the inner area makes the leftover negative, so alignment then shifts it
  // past the padding instead of stopping at it.
  const glm::vec2 origin{GetPadding().left + (inner.x - needed.x) * AlignmentX(ChildAlignment()),
                         GetPadding().top + (inner.y - needed.y) * AlignmentFromTop(ChildAlignment())};
  const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
  for (int i = 0; i < count; ++i) {
    // Both divisors are at least 1 because count is not 0. With 3 columns filled horizontally,
    // child 4 lands in column 1, row 1.
    int column = startAxis_ == Axis::Horizontal ? i % grid.x : i / grid.y;
    int row = startAxis_ == Axis::Horizontal ? i / grid.x : i % grid.y;
    // Starting from the far side mirrors the index: with 3 columns, 0 becomes 2.
    if (fromRight) column = grid.x - 1 - column;
    if (fromBottom) row = grid.y - 1 - row;
    Place(*children[i], origin + glm::vec2(column, row) * pitch, cellSize_);
  }
}

const FieldTable<GridLayoutGroup>& GridLayoutGroup::Fields() {
  using T = GridLayoutGroup;
  static const auto table = FieldTable<T>()
                                .Inherit(LayoutGroup::Fields())
                                .Add("cellSize", &T::cellSize_, &T::SetCellSize)
                                .Add("spacing", &T::spacing_, &T::SetSpacing)
                                .Add("startCorner", &T::startCorner_)
                                .Add("startAxis", &T::startAxis_)
                                .Add("constraint", &T::constraint_)
                                .Add("constraintCount", &T::constraintCount_);
  return table;
}

void GridLayoutGroup::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  SetConstraint(constraint_, constraintCount_);  // at least one row or column
}

}  // namespace engine::ui
