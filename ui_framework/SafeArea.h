#pragma once
#include <optional>
#include <utility>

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

  // Fits the rectangle again to the screen and safe area the platform gives now (a store screenshot
  // of another phone, a rotation).
  void Refresh();
  void ApplySafeAreaWithCoefficients(const engine::Rect& safeArea);
  void ApplySafeArea(const engine::Rect& area);
  void ApplySafeArea(glm::vec2 anchorMin, glm::vec2 anchorMax);

  static const engine::FieldTable<SafeArea>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnEnable() override;

 private:
  // The anchors as authored, taken before the first fit: a whole-screen safe area puts them back.
  std::optional<std::pair<glm::vec2, glm::vec2>> m_authoredAnchors;
};

}  // namespace Vantorel::Core::Ui
