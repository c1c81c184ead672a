#pragma once
#include <functional>

#include "engine/ui/Button.h"

namespace Vantorel::Core::Ui {

// The light button of the reward panels: one click action, shown or hidden without animation.
class ButtonControllerBase : public engine::ui::Button {
 public:
  virtual void Init(std::function<void()> onClick);
  virtual void SetVisible(bool value, bool isNeedAnimate);
};

}  // namespace Vantorel::Core::Ui
