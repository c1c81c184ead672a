#pragma once
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Rect.h"

namespace Vantorel::Core::Ui {

// Shrinks its rectangle to the part of the screen that no notch, rounded corner or system bar
// covers, each inset scaled by its own multiplier (0: that side uses the full screen).
class SafeArea : public engine::Component {
 public:
  float m_leftNotSafeAreaMultiplier = 1;
  float m_rightNotSafeAreaMultiplier = 1;
  float m_topNotSafeAreaMultiplier = 1;
  float m_bottomNotSafeAreaMultiplier = 1;

  static int ScreenWidth();
  static int ScreenHeight();

  void ApplySafeAreaWithCoefficients(const engine::Rect& safeArea);
  void ApplySafeArea(const engine::Rect& area);
  void ApplySafeArea(glm::vec2 anchorMin, glm::vec2 anchorMax);

  static const engine::FieldTable<SafeArea>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnEnable() override;

 private:
  std::optional<engine::Rect> m_lastAppliedSafeArea;
};

}  // namespace Vantorel::Core::Ui
