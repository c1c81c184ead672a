/*
 * Shows an on/off state by moving a knob, recolouring its track and swapping an icon; saving the
 * setting itself is left to the caller. SetActive and SetNonActive record the state and pass the
 * matching position and colour to MoveTo, which applies them at once or over animationTime.
 */
#include "screens/SettingsToggle.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteField.h"
#include "engine/ui/UiTweens.h"

const engine::FieldTable<SettingsToggle>& SettingsToggle::Fields() {
  using T = SettingsToggle;
  static const auto table = engine::FieldTable<T>()
                                .Add("toggle", &T::toggle)
                                .Add("background", &T::background)
                                .Add("disabledPosX", &T::disabledPosX)
                                .Add("enabledPosX", &T::enabledPosX)
                                .Add("enabledColor", &T::enabledColor)
                                .Add("backgroundDisabledColor", &T::backgroundDisabledColor)
                                .Add("animationTime", &T::animationTime)
                                .Add("icon", &T::icon)
                                .Add("iconOn", &T::iconOn)
                                .Add("iconOff", &T::iconOff);
  return table;
}

void SettingsToggle::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void SettingsToggle::SetActive(bool instant) {
  // Set before MoveTo, which reads it to choose the icon.
  m_isOn = true;
  MoveTo(enabledPosX, enabledColor, instant);
}

void SettingsToggle::SetNonActive(bool instant) {
  m_isOn = false;
  MoveTo(disabledPosX, backgroundDisabledColor, instant);
}

void SettingsToggle::MoveTo(float x, const engine::Color& color, bool instant) {
  // The icon changes at once even when the rest is animated. If the new state has no sprite, the
  // present picture stays.
  if (engine::ui::Image* picture = icon.Get())
    if (const auto& sprite = m_isOn ? iconOn : iconOff) picture->SetSprite(sprite);
  if (engine::ui::Image* knob = toggle.Get()) {
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(knob->GetGameObject());
    // With the default values, a knob caught at 20 on its way to 60 goes back to -60 over the full
    // 0.2 seconds. In the instant case the kill keeps an old tween from dragging the knob off
    // again.
    engine::Tweens::Kill(rect);  // a quick second tap turns the knob back from where it is
    if (instant)
      rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    else
      engine::ui::UiTweens::AnchorPosX(rect, x, animationTime);
  }
  if (engine::ui::Image* track = background.Get()) {
    // The colour tween belongs to the image and not to the knob's rect, so it needs its own kill.
    engine::Tweens::Kill(*track);
    if (instant)
      track->SetColor(color);
    else
      engine::ui::UiTweens::ColorTo(*track, color, animationTime);
  }
}
