#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace engine::ui {

// Sizes its rectangle to the preferred size of the layout group on the same object, per axis
// (a scrolled content that grows with its cells). The canvas applies it before the groups.
class ContentSizeFitter : public Component {
 public:
  enum class Fit { Unconstrained, PreferredSize };

  Fit HorizontalFit() const { return horizontal_; }
  void SetHorizontalFit(Fit f);
  Fit VerticalFit() const { return vertical_; }
  void SetVerticalFit(Fit f);

  void Apply();
  static const FieldTable<ContentSizeFitter>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 private:
  Fit horizontal_ = Fit::Unconstrained;
  Fit vertical_ = Fit::Unconstrained;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::ContentSizeFitter::Fit> {
  static constexpr const char* kNames[] = {"Unconstrained", "PreferredSize"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 2;
};
