#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// A row of children, left to right in sibling order. Controlling a child size with force-expand
// gives every child an equal share of the row (or the full height); force-expand alone spreads the
// children over equal slots and keeps their sizes.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float v) {
    spacing_ = v;
    Changed();
  }
  void SetChildControl(bool width, bool height) {
    controlWidth_ = width, controlHeight_ = height;
    Changed();
  }
  void SetChildForceExpand(bool width, bool height) {
    expandWidth_ = width, expandHeight_ = height;
    Changed();
  }

  void Apply() override;
  glm::vec2 PreferredSize() const override;
  static const FieldTable<HorizontalLayoutGroup>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 private:
  float spacing_ = 0;
  bool controlWidth_ = false, controlHeight_ = false;
  bool expandWidth_ = true, expandHeight_ = true;
};

}  // namespace engine::ui
