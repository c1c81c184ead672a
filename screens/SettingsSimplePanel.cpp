/*
 * Turns one tap on the gear into a Show or a Hide on each of its linked buttons. isSettingsOpened
 * alone picks the direction; it isn't among the JSON fields, so the panel starts folded, as the
 * buttons do in their own Start.
 */
#include "screens/SettingsSimplePanel.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Operations.h"
#include "feedback/AudioManager.h"
#include "screens/SettingsButton.h"

const engine::FieldTable<SettingsSimplePanel>& SettingsSimplePanel::Fields() {
  using T = SettingsSimplePanel;
  static const auto table = engine::FieldTable<T>()
                                .Add("soundButton", &T::soundButton)
                                .Add("vibrationButton", &T::vibrationButton)
                                .Add("gdprButton", &T::gdprButton)
                                .Add("menuButton", &T::menuButton);
  return table;
}

void SettingsSimplePanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void SettingsSimplePanel::RegisterOperations() {
  engine::Operations::Register<SettingsSimplePanel>("SettingsButtonClick", [](SettingsSimplePanel& p) { p.SettingsButtonClick(); });
}

void SettingsSimplePanel::SettingsButtonClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
  for (const engine::Ref<SettingsButton>* button : {&soundButton, &vibrationButton, &gdprButton, &menuButton}) {
    SettingsButton* b = button->Get();
    // An unlinked button is skipped, so a scene may leave some out.
    if (!b) continue;
    if (isSettingsOpened)
      b->Hide();
    else
      b->Show();
  }
  // Flipped after the loop so that all the buttons see one direction: the first tap finds false,
  // shows them and leaves true.
  isSettingsOpened = !isSettingsOpened;
}
