#pragma once
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "ui_framework/IButtonHandler.h"
#include "ui_framework/IButtonStatus.h"

// The logic of every rewarded-advertisement button, keyed by its placement name: allowed while the
// SDK has a rewarded ad for the placement; a click waits for the network check, shows the ad and
// grants the reward only when the ad was watched to the end.
class RewardButtonController : public Vantorel::Core::Ui::IButtonHandler, public Vantorel::Core::Ui::IButtonStatus {
 public:
  bool IsAllow(const std::string& key) override;
  void Handle(std::function<void()> action, const std::string& args) override;

  // The flow of one click, for callers that wait for it.
  static engine::Task<> ShowRewarded(std::function<void()> action, std::string placement);
};
