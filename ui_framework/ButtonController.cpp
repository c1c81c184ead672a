/*
 * Drives a button's click action, its state animations and, for the Ads type, a check that runs
 * until the action is allowed. SetButtonLogic and SetVisible(true) start that check: first the
 * network is awaited, then a routine asks the status object once a second. Without a connection
 * the check resumes from the connected event. The flag checking_ spans both phases and keeps a
 * second check from starting beside the first. Hiding, disabling ads and destruction all go
 * through StopStatusCheck, which cancels the wait and stops the routine.
 */
#include "ui_framework/ButtonController.h"

#include "core/Network.h"
#include "engine/async/RoutineRunner.h"
#include "engine/async/RoutineWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteField.h"
#include "ui_framework/ButtonHandler.h"
#include "ui_framework/NormalButtonStatus.h"
#include "ui_framework/UiAnimEventHandler.h"

namespace Vantorel::Core::Ui {
namespace {

using engine::ui::SelectionState;

// Waits for the network check; on success the button's check routine starts, otherwise the button
// shows its loading look and starts again when the connection is back.
engine::Task<> AwaitNetwork(engine::Ref<ButtonController> button, std::function<void(bool)> then,
                            engine::CancellationToken token) {
  const bool online = co_await Network::IsSuccessNetwork(token);
  // The callback holds a raw pointer to the button, which may have been destroyed during the wait,
  // so the reference is tested first.
  if (button) then(online);
}

}  // namespace

const engine::FieldTable<ButtonController>& ButtonController::Fields() {
  using T = ButtonController;
  // The strings are the keys used to read the JSON, so renaming one also means changing the data.
  // The table is built on the first call and shared by all buttons.
  static const auto table = engine::FieldTable<T>()
                                .Add("m_changeButtonState", &T::m_changeButtonState)
                                .Add("m_showHide", &T::m_showHide)
                                .Add("m_buttonType", &T::m_buttonType)
                                .Add("m_onStateSprite", &T::m_onStateSprite)
                                .Add("m_offStateSprite", &T::m_offStateSprite)
                                .Add("m_adsIcon", &T::m_adsIcon)
                                .Add("m_adsDownload", &T::m_adsDownload)
                                .Add("m_changeAdsState", &T::m_changeAdsState)
                                .Add("m_isOn", &T::m_isOn)
                                .Add("m_buttonName", &T::m_buttonName);
  return table;
}

void ButtonController::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Button::ReadFields(json, context);
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void ButtonController::SetIsOn(bool value) {
  m_isOn = value;
  // The value is kept for every button type, but the picture changes only on a Setting button that
  // has both sprites.
  if (m_buttonType != ButtonType::Setting || !m_onStateSprite || !m_offStateSprite) return;
  if (auto* image = GetGameObject().GetComponent<engine::ui::Image>())
    image->SetSprite(value ? m_onStateSprite : m_offStateSprite);
}

void ButtonController::SetButtonLogic(std::function<void()> action, std::shared_ptr<IButtonHandler> buttonHandler,
                                      std::string buttonName, std::shared_ptr<IButtonStatus> buttonStatus) {
  m_buttonName = std::move(buttonName);
  if (!buttonHandler) buttonHandler = std::make_shared<ButtonHandler>();
  if (!buttonStatus) buttonStatus = std::make_shared<NormalButtonStatus>();
  m_buttonHandler = buttonHandler;
  OnClick().Clear();
  // Handler and name are read from the members at click time, which is why a null handler has been
  // replaced by a default above.
  OnClick().Subscribe([this, action = std::move(action)] { m_buttonHandler->Handle(action, m_buttonName); });
  m_buttonStatus = std::move(buttonStatus);
  // Comes last because the check does nothing without a status. A check already under way is not
  // restarted: its routine reads the new status and name at its next test.
  StartStatusCheck();
}

void ButtonController::StartStatusCheck() {
  if (!m_buttonStatus || m_buttonType != ButtonType::Ads || checking_) return;
  checking_ = true;
  // Each check gets a fresh source, since StopStatusCheck cancels the old one and a cancelled
  // source cannot serve again.
  m_waitNetwork = std::make_unique<engine::CancellationTokenSource>();
  AwaitNetwork(
      this,
      [this](bool online) {
        if (online) return StartCheckRoutine();
        SetAdsLoadingState(false);
        // The listener has to remove itself, but its token is known only once Subscribe returns.
        // Both sides therefore share this box, which is filled after the lambda has been made.
        auto token = std::make_shared<engine::EventToken>(0);
        *token = Network::OnConnected.Subscribe([self = engine::Ref<ButtonController>(this), token] {
          Network::OnConnected.Unsubscribe(*token);
          // StopStatusCheck leaves this subscription in place, so checking_ is tested to keep a
          // later connection from reviving a stopped check.
          if (ButtonController* button = self.Get(); button && button->checking_) button->StartCheckRoutine();
        });
        Network::WaitForConnection();
      },
      m_waitNetwork->Token())
      .Forget();
}

void ButtonController::StartCheckRoutine() {
  if (m_checkStatusRoutine.IsRunning() || !IsActiveAndEnabled()) return;
  m_checkStatusRoutine = engine::StartRoutine(*this, CheckStatus());
}

engine::Routine ButtonController::CheckStatus() {
  // The loading look is set once before the loop, so its animation event is not raised again every
  // second. IsAllow is asked repeatedly and should not depend on being called just once.
  if (!m_buttonStatus->IsAllow(m_buttonName)) SetAdsLoadingState(false);
  while (!m_buttonStatus->IsAllow(m_buttonName)) co_await engine::WaitSeconds(1.0);
  SetAdsLoadingState(true);
  m_checkStatusRoutine.Reset();
  // Clearing the flag lets a later SetVisible(true) or SetButtonLogic check again; until then
  // nothing polls the status.
  checking_ = false;
}

void ButtonController::StopStatusCheck() {
  if (m_buttonType != ButtonType::Ads) return;
  if (m_waitNetwork) m_waitNetwork->Cancel();
  m_checkStatusRoutine.Stop();
  m_checkStatusRoutine.Reset();
  checking_ = false;
}

void ButtonController::SetAdsLoadingState(bool available) {
  if (m_buttonType != ButtonType::Ads || (!m_adsIcon && !m_adsDownload)) return;
  if (engine::GameObject* icon = m_adsIcon.Get()) icon->SetActive(available);
  if (engine::GameObject* loading = m_adsDownload.Get()) loading->SetActive(!available);
  UiAnimEventHandler::Invoke(&m_changeAdsState, available ? AnimType::AdsAvailable : AnimType::AdsNotAvailable, nullptr);
}

void ButtonController::DisableAds() {
  // Must precede the type change, because StopStatusCheck returns early for a button that is not
  // of the Ads type.
  StopStatusCheck();
  m_buttonType = ButtonType::Simple;
  if (engine::GameObject* icon = m_adsIcon.Get()) icon->SetActive(false);
  if (engine::GameObject* loading = m_adsDownload.Get()) loading->SetActive(false);
}

void ButtonController::SetVisible(bool value, bool isNeedAnimate) {
  if (value) {
    // The object is activated before the check starts, as StartCheckRoutine refuses an inactive
    // button.
    GetGameObject().SetActive(true);
    if (isNeedAnimate) UiAnimEventHandler::Invoke(&m_showHide, AnimType::Show, nullptr);
    StartStatusCheck();
    return;
  }
  StopStatusCheck();
  if (!isNeedAnimate) return GetGameObject().SetActive(false);
  // The object stays active until the hide animation reports its end. The callback holds a Ref
  // because the button may be gone by then.
  UiAnimEventHandler::Invoke(&m_showHide, AnimType::Hide, [self = engine::Ref<ButtonController>(this)] {
    if (ButtonController* button = self.Get()) button->GetGameObject().SetActive(false);
  });
}

void ButtonController::DoStateTransition(SelectionState state, bool instant) {
  Button::DoStateTransition(state, instant);
  switch (state) {
    case SelectionState::Normal:
    case SelectionState::Selected:
      // Normal plays only after another recorded state, so repeated Normal or Selected reports do
      // not replay it. Highlighted records nothing: Pressed, Highlighted, Normal still plays
      // Normal once.
      if (m_currentState != SelectionState::Normal) {
        UiAnimEventHandler::Invoke(&m_changeButtonState, AnimType::Normal, nullptr);
        m_currentState = SelectionState::Normal;
      }
      return;
    case SelectionState::Highlighted:
      return;
    case SelectionState::Pressed:
      UiAnimEventHandler::Invoke(&m_changeButtonState, AnimType::Pressed, nullptr);
      m_currentState = SelectionState::Pressed;
      return;
    case SelectionState::Disabled:
      UiAnimEventHandler::Invoke(&m_changeButtonState, AnimType::Disable, nullptr);
      m_currentState = SelectionState::Disabled;
      return;
  }
  engine::Log::Error("ButtonController '" + GetGameObject().Name() + "': state is out of range");
}

}  // namespace Vantorel::Core::Ui
