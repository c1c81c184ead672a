/*
 * Holds the settings of a grid of equal cells, together with the texts of its enumerators. Each
 * setter stores its value and calls Changed(), even when the value is the same as before. The
 * tables at the end are tied to the enums by position alone, so the two have to be edited
 * together.
 */
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in cells of one size, filled row by row (or column by column) from a start corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 CellSize() const { return cellSize_; }
  void SetCellSize(glm::vec2 v) {
    cellSize_ = v;
    Changed();
  }
  glm::vec2 Spacing() const { return spacing_; }
  void SetSpacing(glm::vec2 v) {
    spacing_ = v;
    Changed();
  }
  void SetStartCorner(Corner c) {
    startCorner_ = c;
    Changed();
  }
  void SetStartAxis(Axis a) {
    startAxis_ = a;
    Changed();
  }
  void SetConstraint(Constraint c, int count) {
    // A count below 1 is stored as 1, so this setter cannot ask for zero columns or rows: 0 and -3
    // both become 1, while 4 stays 4.
    constraint_ = c, constraintCount_ = count < 1 ? 1 : count;
    Changed();
  }

  // Columns and rows the current children take.
  glm::ivec2 GridSize() const;
  glm::vec2 PreferredSize() const override;

  void Apply() override;
  static const FieldTable<GridLayoutGroup>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 private:
  glm::ivec2 GridSizeFor(int count) const;

  glm::vec2 cellSize_{100, 100};
  glm::vec2 spacing_{0, 0};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine::ui

// Entries stand in enumerator order and count equals their number: LowerLeft has the value 2, and
// names[2] is its text. A new enumerator needs its entry at the same place.
template <>
struct engine::EnumNames<engine::ui::GridLayoutGroup::Corner> {
  static constexpr const char* kNames[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 4;
};
template <>
struct engine::EnumNames<engine::ui::GridLayoutGroup::Axis> {
  static constexpr const char* kNames[] = {"Horizontal", "Vertical"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 2;
};
template <>
struct engine::EnumNames<engine::ui::GridLayoutGroup::Constraint> {
  static constexpr const char* kNames[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 3;
};
