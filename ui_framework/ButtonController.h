#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/RoutineHandle.h"
#include "engine/async/Routine.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "ui_framework/AnimTypeEvent.h"
#include "ui_framework/IButtonHandler.h"
#include "ui_framework/IButtonStatus.h"

namespace Vantorel::Core::Ui {

// A button whose visual states are animations, that can be an on/off toggle with two sprites, can
// show and hide itself with animations, and, as an advertisement button, keeps checking whether its
// action is allowed and shows an ad icon or a loading indicator accordingly.
class ButtonController : public engine::ui::Button {
 public:
  enum class ButtonType { Simple = 0, Setting = 1, Ads = 2 };

  AnimTypeEvent m_changeButtonState;
  AnimTypeEvent m_showHide;
  ButtonType m_buttonType = ButtonType::Simple;
  std::shared_ptr<engine::Sprite> m_onStateSprite;
  std::shared_ptr<engine::Sprite> m_offStateSprite;
  engine::Ref<engine::GameObject> m_adsIcon;
  engine::Ref<engine::GameObject> m_adsDownload;
  AnimTypeEvent m_changeAdsState;
  bool m_isOn = true;
  std::string m_buttonName;

  bool IsOn() const { return m_isOn; }
  void SetIsOn(bool value);
  // Handler and status may be null: then the action runs at once and is always allowed.
  void SetButtonLogic(std::function<void()> action, std::shared_ptr<IButtonHandler> buttonHandler,
                      std::string buttonName, std::shared_ptr<IButtonStatus> buttonStatus);
  void SetVisible(bool value, bool isNeedAnimate);
  void DisableAds();
  bool IsCheckingStatus() const { return checking_; }
  engine::ui::SelectionState LastReportedState() const { return m_currentState; }

  static const engine::FieldTable<ButtonController>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void DoStateTransition(engine::ui::SelectionState state, bool instant) override;
  void OnDestroy() override { StopStatusCheck(); }

 private:
  void StartStatusCheck();
  void StopStatusCheck();
  void StartCheckRoutine();
  engine::Routine CheckStatus();
  void SetAdsLoadingState(bool available);

  engine::ui::SelectionState m_currentState = engine::ui::SelectionState::Normal;
  std::shared_ptr<IButtonHandler> m_buttonHandler;
  std::shared_ptr<IButtonStatus> m_buttonStatus;
  engine::RoutineHandle m_checkStatusRoutine;
  std::unique_ptr<engine::CancellationTokenSource> m_waitNetwork;
  bool checking_ = false;  // a check has started (network wait or routine) and not stopped
};

}  // namespace Vantorel::Core::Ui

template <>
struct engine::EnumNames<Vantorel::Core::Ui::ButtonController::ButtonType> {
  static constexpr const char* kNames[] = {"Simple", "Setting", "Ads"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 3;
};
