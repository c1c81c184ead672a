#pragma once
#include <functional>
#include <string>

namespace Vantorel::Core::Ui {

// Runs a button's click action: at once, or after something (an advertisement) has happened.
class IButtonHandler {
 public:
  virtual ~IButtonHandler() = default;
  virtual void Handle(std::function<void()> action, const std::string& args) = 0;
};

}  // namespace Vantorel::Core::Ui
