#pragma once
#include "ui_framework/IButtonHandler.h"

namespace Vantorel::Core::Ui {

// Runs the action at once.
class ButtonHandler : public IButtonHandler {
 public:
  void Handle(std::function<void()> action, const std::string&) override {
    if (action) action();
  }
};

}  // namespace Vantorel::Core::Ui
