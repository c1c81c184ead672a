#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui_framework/ButtonControllerBase.h"
#include "ui_framework/IButtonHandler.h"
#include "ui_framework/IButtonStatus.h"

// An advertisement button of the reward panels: shows a loading or an ad look from its state table
// while it checks, every 500 ms, that the network is there and the action is allowed.
class AdsButton : public Vantorel::Core::Ui::ButtonControllerBase {
 public:
  enum class AdsState { Loading = 0, Ready = 1, Clear = 2 };
  enum class AfterClickNoAdsLogic { PopUp = 0, LoadingState = 1 };

  // Raised by a click that is not allowed when the no-ads logic is PopUp.
  engine::Event<> OnAdsLoadingError;
  bool isDisabled = false;
  engine::Ref<engine::GameObject> m_adsIcon;
  engine::Ref<engine::GameObject> m_adsDownload;
  AdsState m_baseAdsState = AdsState::Loading;
  AdsState m_onAdsLoadedState = AdsState::Ready;
  AdsState m_afterClickAdsState = AdsState::Loading;
  AdsState m_connectionLostState = AdsState::Loading;
  AfterClickNoAdsLogic m_afterClickNoAdsLogic = AfterClickNoAdsLogic::LoadingState;
  bool m_checkNetworkAfterAdLoaded = false;

  using ButtonControllerBase::Init;
  // Handler and status may be null: then the action runs at once and is always allowed.
  void Init(std::function<void()> action, std::shared_ptr<Vantorel::Core::Ui::IButtonHandler> buttonHandler,
            std::string buttonName, std::shared_ptr<Vantorel::Core::Ui::IButtonStatus> buttonStatus);
  void DisableAdsGraphic();
  void SetAdsState(AdsState state);
  void OnButtonClick();
  bool IsChecking() const { return m_cancellationTokenSource && !m_cancellationTokenSource->IsCancellationRequested(); }

  static const engine::FieldTable<AdsButton>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnDestroy() override { Cancel(); }

 private:
  void Cancel();
  void StartCheckLoop();

  std::function<void()> m_clickAction;
  std::shared_ptr<Vantorel::Core::Ui::IButtonHandler> m_buttonHandler;
  std::string m_buttonName;
  std::shared_ptr<Vantorel::Core::Ui::IButtonStatus> m_buttonStatus;
  std::shared_ptr<engine::CancellationTokenSource> m_cancellationTokenSource;
};

template <>
struct engine::EnumNames<AdsButton::AdsState> {
  static constexpr const char* kNames[] = {"Loading", "Ready", "Clear"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 3;
};
template <>
struct engine::EnumNames<AdsButton::AfterClickNoAdsLogic> {
  static constexpr const char* kNames[] = {"PopUp", "LoadingState"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 2;
};
