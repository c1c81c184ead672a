#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// A sliding on/off switch: the knob slides between two X positions and the track changes colour.
// The row's icon, when it has one, shows its "off" picture while the switch is off, so the state
// reads at a glance as it does on the gear's buttons.
class SettingsToggle : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> toggle;      // the knob
  engine::Ref<engine::ui::Image> background;  // the track
  float disabledPosX = -60;
  float enabledPosX = 60;
  engine::Color enabledColor{0.45f, 0.82f, 0.55f, 1};
  engine::Color backgroundDisabledColor{0.78f, 0.75f, 0.84f, 1};
  float animationTime = 0.2f;
  engine::Ref<engine::ui::Image> icon;
  std::shared_ptr<engine::Sprite> iconOn;
  std::shared_ptr<engine::Sprite> iconOff;

  void SetActive(bool instant);
  void SetNonActive(bool instant);
  // The state the toggle was last set to.
  bool IsOn() const { return m_isOn; }

  static const engine::FieldTable<SettingsToggle>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  void MoveTo(float x, const engine::Color& color, bool instant);
  bool m_isOn = false;
};
