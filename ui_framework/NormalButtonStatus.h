/*
 * Lets an Ads button's check pass at its first test when SetButtonLogic gets no status.
 */
#pragma once
#include "ui_framework/IButtonStatus.h"

namespace Vantorel::Core::Ui {

// Always allowed.
class NormalButtonStatus : public IButtonStatus {
 public:
  bool IsAllow(const std::string&) override { return true; }
};

}  // namespace Vantorel::Core::Ui
