#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/OverlayPanel.h"
#include "screens/SettingsToggle.h"

// The settings dialog over the game: sliding switches for sound and haptics, the privacy consent
// withdrawal, the game's store page and a close button. The game's touches stay locked while it is
// open; the close unlocks them once the hide has played.
class SettingsPanel : public OverlayPanel {
 public:
  static constexpr float kNoteFadeTime = 0.25f;

  engine::Ref<SettingsToggle> soundToggle;
  engine::Ref<SettingsToggle> vibroToggle;
  // Says on the dialog that consent is withdrawn: the withdrawal itself changes nothing on screen.
  engine::Ref<engine::ui::Text> privacyNote;

  void Init() override;
  void OnSoundToggleClick();
  void OnVibroToggleClick();
  void WithdrawButton();
  void RateButton();
  void CloseButton();

  static void RegisterOperations();
  static const engine::FieldTable<SettingsPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
};
