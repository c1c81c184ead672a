/*
 * Fades and slides one gear button between a folded place and a fanned-out one, and applies its
 * setting when tapped. Start folds the button and stores its resting height; Show and Hide both go
 * through Move, which blocks taps during the slide and lets the end callback decide whether they
 * return. Click flips the setting and then calls UpdateButtonState, so the overlay is redrawn from
 * the stored setting and not from the tap. The overlay's active flag follows the setting, while
 * its alpha follows the fold.
 */
#include "screens/SettingsButton.h"

#include <stdexcept>

#include "content/TesseraGameConfig.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "feedback/AudioManager.h"
#include "publisher/PublisherRuntime.h"
#include "publisher/TesseraSdk.h"
#include "ui_framework/ButtonController.h"

namespace {

[[noreturn]] void UnknownType(SettingsType type) {
  throw std::out_of_range(OutOfRangeMessage("settingsType", static_cast<int>(type)));
}

}  // namespace

const engine::FieldTable<SettingsButton>& SettingsButton::Fields() {
  using T = SettingsButton;
  // The strings are the keys used in the JSON, so renaming one breaks existing scene data.
  // startPosAnchoredY is absent because Start measures it.
  static const auto table = engine::FieldTable<T>()
                                .Add("settingsType", &T::settingsType)
                                .Add("lockOverlay", &T::lockOverlay)
                                .Add("buttonController", &T::buttonController)
                                .Add("duration", &T::duration)
                                .Add("soundPos", &T::soundPos)
                                .Add("vibrationPos", &T::vibrationPos)
                                .Add("gdprPos", &T::gdprPos)
                                .Add("menuPos", &T::menuPos);
  return table;
}

void SettingsButton::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void SettingsButton::RegisterOperations() {
  engine::Operations::Register<SettingsButton>("Click", [](SettingsButton& b) { b.Click(); });
}

// Folded and invisible until the gear fans the buttons out.
void SettingsButton::Start() {
  UpdateButtonState();
  // Hide slides back to this height, so it has to be read before the first Show moves the button.
  startPosAnchoredY = engine::ui::RectTransform::Of(GetGameObject()).AnchoredPosition().y;
  if (auto* image = GetGameObject().GetComponent<engine::ui::Image>()) image->SetColor(engine::Color(1, 1, 1, 0));
  if (engine::ui::Image* overlay = lockOverlay.Get()) overlay->SetColor(engine::Color(1, 1, 1, 0));
  SetTouchable(false);
}

// Without an overlay there is nothing to mark, and without an audio manager the sound and
// vibration marks stay as they were.
void SettingsButton::UpdateButtonState() {
  AudioManager* audio = AudioManager::Instance();
  engine::GameObject* overlay = lockOverlay.Get() ? &lockOverlay.Get()->GetGameObject() : nullptr;
  switch (settingsType) {
    case SettingsType::Sound:
      if (overlay && audio) overlay->SetActive(!audio->IsSound());
      return;
    case SettingsType::Vibration:
      if (overlay && audio) overlay->SetActive(!audio->IsVibro());
      return;
    case SettingsType::GDPR:
      // the withdrawal changes nothing else on screen: the mark says it was done
      if (overlay) overlay->SetActive(!TesseraSdk::Runtime().HasConsent());
      return;
    case SettingsType::Menu:
      return;
  }
  // Each case above returns, so only a value outside the enum, such as 4, gets here.
  UnknownType(settingsType);
}

int SettingsButton::TargetY() const {
  switch (settingsType) {
    case SettingsType::Sound: return soundPos;
    case SettingsType::Vibration: return vibrationPos;
    case SettingsType::GDPR: return gdprPos;
    case SettingsType::Menu: return menuPos;
  }
  UnknownType(settingsType);
}

void SettingsButton::SetTouchable(bool touchable) {
  m_touchable = touchable;
  if (auto* image = GetGameObject().GetComponent<engine::ui::Image>()) image->SetRaycastTarget(touchable);
}

void SettingsButton::Move(float alpha, float y, bool touchableAtEnd) {
  // Taps are refused from the start of either direction, so a half-faded button can't change a
  // setting; only the end of a Show turns them back on.
  SetTouchable(false);
  auto& rect = engine::ui::RectTransform::Of(GetGameObject());
  engine::Sequence sequence = engine::Tweens::NewSequence();
  if (auto* image = GetGameObject().GetComponent<engine::ui::Image>())
    sequence.Append(engine::ui::UiTweens::ColorTo(*image, engine::Color(1, 1, 1, alpha), duration));
  if (engine::ui::Image* overlay = lockOverlay.Get())
    sequence.Join(engine::ui::UiTweens::ColorTo(*overlay, engine::Color(1, 1, 1, alpha), duration));
  sequence.Join(engine::ui::UiTweens::AnchorPosY(rect, y, duration).SetEase(engine::Ease::InSine));
  // The tween can outlive the button, so the callback tests this Ref and does nothing once the
  // button is gone.
  engine::Ref<SettingsButton> self(this);
  sequence.OnComplete([self, touchableAtEnd] {
    if (!self) return;
    if (touchableAtEnd)
      self->OnEndShowAnimation();
    else
      self->OnEndHideAnimation();
  });
}

// With the default positions a Sound button slides to -425 and ends at alpha 1. TargetY runs
// before Move, so an unknown type throws before the touch state or any tween is changed.
void SettingsButton::Show() { Move(1, static_cast<float>(TargetY()), true); }
void SettingsButton::Hide() { Move(0, startPosAnchoredY, false); }

void SettingsButton::Click() {
  AudioManager* audio = AudioManager::Instance();
  switch (settingsType) {
    case SettingsType::GDPR:
      TesseraSdk::WithdrawConsent();
      break;
    case SettingsType::Vibration:
      if (audio) audio->SetIsVibro(!audio->IsVibro());
      break;
    case SettingsType::Sound:
      if (audio) audio->SetIsSound(!audio->IsSound());
      break;
    case SettingsType::Menu:
      return;  // the scene opens the settings dialog from the same tap
    default:
      UnknownType(settingsType);
  }
  UpdateButtonState();
}
