/*
 * Drives a button whose look follows whether its action is available. Init stores the action and
 * its helpers and starts CheckLoop, which polls the network and the status and passes the matching
 * state to SetAdsState. That method turns the state into two objects being shown or hidden. A
 * click asks the status again and either runs the handler or takes the no-ads path. The
 * cancellation source ties the loop to the button: a restart, DisableAdsGraphic and OnDestroy all
 * cancel it.
 */
#include "ui_framework/AdsButton.h"

#include "core/Network.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui_framework/ButtonHandler.h"
#include "ui_framework/NormalButtonStatus.h"

namespace {

constexpr int kCheckMs = 500;

// Parameters are taken by value because the coroutine goes on after StartCheckLoop has returned.
engine::Task<> CheckLoop(engine::Ref<AdsButton> button, std::shared_ptr<Vantorel::Core::Ui::IButtonStatus> status,
                         std::string name, bool keepChecking, engine::CancellationToken token) {
  // With last starting as false, an action that is not allowed from the beginning keeps the base
  // look; the lost state needs an allowed check before it.
  bool last = false;
  while (true) {
    co_await engine::Delay(kCheckMs, token);
    bool allowed = co_await Vantorel::Core::Network::IsSuccessNetwork(token);
    allowed = allowed && status->IsAllow(name);
    // A cancel may arrive during the network check, so the token is tested again before the button
    // is touched.
    co_await engine::ExitIfCancelled(token);
    // The pointer is fetched anew after the waits, since the button may be gone by then.
    AdsButton* b = button.Get();
    if (!b) co_return;
    if (!allowed && last) {
      b->SetAdsState(b->m_connectionLostState);
    } else if (allowed) {
      b->SetAdsState(b->m_onAdsLoadedState);
      // Without keepChecking the first success ends the loop, so a later loss of connection does
      // not change the look.
      if (!keepChecking) co_return;
    }
    last = allowed;
  }
}

}  // namespace

const engine::FieldTable<AdsButton>& AdsButton::Fields() {
  using T = AdsButton;
  static const auto table = engine::FieldTable<T>()
                                .Add("m_adsIcon", &T::m_adsIcon)
                                .Add("m_adsDownload", &T::m_adsDownload)
                                .Add("m_baseAdsState", &T::m_baseAdsState)
                                .Add("m_onAdsLoadedState", &T::m_onAdsLoadedState)
                                .Add("m_afterClickAdsState", &T::m_afterClickAdsState)
                                .Add("m_connectionLostState", &T::m_connectionLostState)
                                .Add("m_afterClickNoAdsLogic", &T::m_afterClickNoAdsLogic)
                                .Add("m_checkNetworkAfterAdLoaded", &T::m_checkNetworkAfterAdLoaded);
  return table;
}

void AdsButton::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Button::ReadFields(json, context);
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void AdsButton::Init(std::function<void()> action, std::shared_ptr<Vantorel::Core::Ui::IButtonHandler> buttonHandler,
                     std::string buttonName, std::shared_ptr<Vantorel::Core::Ui::IButtonStatus> buttonStatus) {
  // This must come before StartCheckLoop, because SetAdsState ignores calls while the button is
  // disabled.
  isDisabled = false;
  m_clickAction = std::move(action);
  // The fallback objects let OnButtonClick use the handler without a null test.
  m_buttonHandler = buttonHandler ? std::move(buttonHandler) : std::make_shared<Vantorel::Core::Ui::ButtonHandler>();
  m_buttonName = std::move(buttonName);
  m_buttonStatus = buttonStatus ? std::move(buttonStatus) : std::make_shared<Vantorel::Core::Ui::NormalButtonStatus>();
  // Clearing first keeps a repeated Init from running the action twice per click. It also drops
  // listeners added elsewhere.
  OnClick().Clear();
  OnClick().Subscribe([this] { OnButtonClick(); });
  StartCheckLoop();
}

void AdsButton::StartCheckLoop() {
  // The old loop is cancelled before its source is replaced; otherwise two loops would set the
  // look.
  Cancel();
  m_cancellationTokenSource = std::make_shared<engine::CancellationTokenSource>();
  SetAdsState(m_baseAdsState);
  CheckLoop(this, m_buttonStatus, m_buttonName, m_checkNetworkAfterAdLoaded, m_cancellationTokenSource->Token()).Forget();
}

void AdsButton::Cancel() {
  if (m_cancellationTokenSource) m_cancellationTokenSource->Cancel();
}

void AdsButton::OnButtonClick() {
  if (m_buttonStatus && m_buttonStatus->IsAllow(m_buttonName)) {
    // The look changes before the handler runs, so a state set during Handle is not overwritten
    // here.
    SetAdsState(m_afterClickAdsState);
    m_buttonHandler->Handle(m_clickAction, m_buttonName);
    return;
  }
  switch (m_afterClickNoAdsLogic) {
    case AfterClickNoAdsLogic::LoadingState:
      return SetAdsState(AdsState::Loading);
    case AfterClickNoAdsLogic::PopUp:
      return OnAdsLoadingError.Raise();
  }
  engine::Log::Error("AdsButton '" + GetGameObject().Name() + "': m_afterClickNoAdsLogic is out of range");
}

void AdsButton::SetAdsState(AdsState state) {
  if (isDisabled) return;
  // Both flags false is the Clear look, with neither object shown.
  bool loading = false, ready = false;
  switch (state) {
    case AdsState::Loading: loading = true; break;
    case AdsState::Ready: ready = true; break;
    case AdsState::Clear: break;
    default:
      engine::Log::Error("AdsButton '" + GetGameObject().Name() + "': state is out of range");
      return;
  }
  if (engine::GameObject* download = m_adsDownload.Get()) download->SetActive(loading);
  if (engine::GameObject* icon = m_adsIcon.Get()) icon->SetActive(ready);
}

void AdsButton::DisableAdsGraphic() {
  Cancel();
  // Clear is applied before the flag is set, as SetAdsState would otherwise return early and leave
  // the old look.
  SetAdsState(AdsState::Clear);
  isDisabled = true;
}
