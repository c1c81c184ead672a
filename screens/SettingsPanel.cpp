/*
 * Copies the sound, vibration and consent state into the dialog's widgets in Init, then passes
 * each later tap on to AudioManager, TesseraSdk or the store link. Init places everything without
 * animation; the taps reuse the same helpers with animation on. The two toggles and the close
 * button do nothing once closing has begun. Scene files reach the handlers through the names given
 * in RegisterOperations.
 */
#include "screens/SettingsPanel.h"

#include "engine/core/Operations.h"
#include "engine/ui/UiTweens.h"
#include "feedback/AudioManager.h"
#include "publisher/PublisherRuntime.h"
#include "publisher/TesseraAdsManager.h"
#include "publisher/TesseraSdk.h"
#include "screens/StoreLink.h"

namespace {

void PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickedButton();
}

void SetToggle(SettingsToggle* toggle, bool on, bool instant) {
  if (!toggle) return;
  if (on)
    toggle->SetActive(instant);
  else
    toggle->SetNonActive(instant);
}

// The note stands under the privacy button once consent is withdrawn, this time or before.
void ShowNote(engine::ui::Text* note, bool withdrawn, bool instant) {
  if (!note) return;
  note->GetGameObject().SetActive(withdrawn);
  if (!withdrawn) return;
  // Only alpha is changed, so the note keeps its own colour. In the animated case it drops to 0
  // first, which gives the fade to 1 its full range over 0.25 seconds.
  engine::Color color = note->GetColor();
  if (instant) {
    color.a = 1;
    note->SetColor(color);
    return;
  }
  color.a = 0;
  note->SetColor(color);
  engine::ui::UiTweens::Fade(*note, 1, SettingsPanel::kNoteFadeTime);
}

}  // namespace

const engine::FieldTable<SettingsPanel>& SettingsPanel::Fields() {
  static const auto table = engine::FieldTable<SettingsPanel>()
                                .Inherit(OverlayPanel::Fields())
                                .Add("soundToggle", &SettingsPanel::soundToggle)
                                .Add("vibroToggle", &SettingsPanel::vibroToggle)
                                .Add("privacyNote", &SettingsPanel::privacyNote);
  return table;
}

void SettingsPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void SettingsPanel::Init() {
  OverlayPanel::Init();
  AudioManager* audio = AudioManager::Instance();
  // Without an audio manager both switches stand at on. The last argument places them at once, so
  // the dialog doesn't open with its knobs sliding.
  SetToggle(soundToggle.Get(), !audio || audio->IsSound(), true);
  SetToggle(vibroToggle.Get(), !audio || audio->IsVibro(), true);
  ShowNote(privacyNote.Get(), !TesseraSdk::Runtime().HasConsent(), true);
}

void SettingsPanel::OnSoundToggleClick() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio || IsClosing()) return;
  // This is the state before the tap, so the new one is its negation: from true the switch slides
  // to off and SetIsSound gets false.
  const bool on = audio->IsSound();
  // turning sound on plays the click while the sound is still off: the player hears the next one
  if (!on) PlayClick();
  SetToggle(soundToggle.Get(), !on, false);
  audio->SetIsSound(!on);
}

void SettingsPanel::OnVibroToggleClick() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio || IsClosing()) return;
  const bool on = audio->IsVibro();
  if (!on) PlayClick();
  SetToggle(vibroToggle.Get(), !on, false);
  audio->SetIsVibro(!on);
}

void SettingsPanel::WithdrawButton() {
  PlayClick();
  // Read before the withdrawal, since afterwards a first tap could not be told from a repeat. A
  // repeat withdraws again but leaves the note standing instead of fading it in anew.
  const bool already = !TesseraSdk::Runtime().HasConsent();
  TesseraSdk::WithdrawConsent();
  if (!already) ShowNote(privacyNote.Get(), true, false);
}

void SettingsPanel::RateButton() {
  PlayClick();
  StoreLink::Open();
}

void SettingsPanel::CloseButton() {
  // Comes first so that a second tap during the hide doesn't ask for another interstitial.
  if (IsClosing()) return;
  TesseraAdsManager::LaunchInterstitialShowMenu();
  PlayClick();
  CloseWithHide(nullptr);  // the hide that follows unlocks the level
}

void SettingsPanel::RegisterOperations() {
  using engine::Operations;
  Operations::Register<SettingsPanel>("OnSoundToggleClick", [](SettingsPanel& p) { p.OnSoundToggleClick(); });
  Operations::Register<SettingsPanel>("OnVibroToggleClick", [](SettingsPanel& p) { p.OnVibroToggleClick(); });
  Operations::Register<SettingsPanel>("WithdrawButton", [](SettingsPanel& p) { p.WithdrawButton(); });
  Operations::Register<SettingsPanel>("RateButton", [](SettingsPanel& p) { p.RateButton(); });
  Operations::Register<SettingsPanel>("CloseButton", [](SettingsPanel& p) { p.CloseButton(); });
}
