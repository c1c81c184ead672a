/*
 * Fits a rectangle to the safe area by moving its anchors. Enabling or Refresh reads the
 * platform's safe area, scales each inset by its multiplier, and turns the result into anchor
 * fractions of the screen. The authored anchors are stored on the first fit and restored when
 * nothing is cut off.
 */
#include "ui_framework/SafeArea.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Vantorel::Core::Ui {
namespace {

// The tolerance grows with the values: around 2000 pixels it is about 0.002.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

}  // namespace

const engine::FieldTable<SafeArea>& SafeArea::Fields() {
  using T = SafeArea;
  static const auto table = engine::FieldTable<T>()
                                .Add("m_leftNotSafeAreaMultiplier", &T::m_leftNotSafeAreaMultiplier)
                                .Add("m_rightNotSafeAreaMultiplier", &T::m_rightNotSafeAreaMultiplier)
                                .Add("m_topNotSafeAreaMultiplier", &T::m_topNotSafeAreaMultiplier)
                                .Add("m_bottomNotSafeAreaMultiplier", &T::m_bottomNotSafeAreaMultiplier);
  return table;
}

void SafeArea::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

int SafeArea::ScreenWidth() { return engine::Engine::Current().App().ScreenWidth(); }
int SafeArea::ScreenHeight() { return engine::Engine::Current().App().ScreenHeight(); }

void SafeArea::OnEnable() { Refresh(); }

void SafeArea::Refresh() { ApplySafeAreaWithCoefficients(engine::Engine::Current().App().SafeArea()); }

void SafeArea::ApplySafeAreaWithCoefficients(const engine::Rect& s) {
  const float w = static_cast<float>(ScreenWidth()), h = static_cast<float>(ScreenHeight());
  const float x = s.x * m_leftNotSafeAreaMultiplier;
  const float y = s.y * m_bottomNotSafeAreaMultiplier;
  // The right and top insets are what remains beyond the safe area. For a height of 2000, y = 50
  // and a safe height of 1850, the top inset is 100; with a top multiplier of 0.5 and a bottom one
  // of 1 the height becomes 2000 - (50 + 50) = 1900.
  const float width = w - (x + (w - (s.x + s.width)) * m_rightNotSafeAreaMultiplier);
  const float height = h - (y + (h - (s.y + s.height)) * m_topNotSafeAreaMultiplier);
  ApplySafeArea(engine::Rect{x, y, width, height});
}

void SafeArea::ApplySafeArea(const engine::Rect& area) {
  const float w = static_cast<float>(ScreenWidth()), h = static_cast<float>(ScreenHeight());
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(GetGameObject());
  // Stored once, before anchors are first changed here; taking them again later would save fitted
  // anchors as authored ones.
  if (!m_authoredAnchors) m_authoredAnchors = std::pair{rect.AnchorMin(), rect.AnchorMax()};
  // a safe area over the whole screen leaves the authored anchors as they are
  if (Near(area.x, 0) && Near(area.y, 0) && Near(area.width, w) && Near(area.height, h)) {
    rect.SetAnchors(m_authoredAnchors->first, m_authoredAnchors->second);
    return;
  }
  // Anchors are fractions of the screen: y = 50 and height 1900 on a 2000 pixel screen give 0.025
  // and 0.975.
  ApplySafeArea(glm::vec2(area.x / w, area.y / h), glm::vec2((area.x + area.width) / w, (area.y + area.height) / h));
}

void SafeArea::ApplySafeArea(glm::vec2 anchorMin, glm::vec2 anchorMax) {
  engine::ui::RectTransform::Of(GetGameObject()).SetAnchors(anchorMin, anchorMax);
}

}  // namespace Vantorel::Core::Ui
