/*
 * Gives a button a single replaceable click action and switches its object on or off directly.
 */
#include "ui_framework/ButtonControllerBase.h"

#include "engine/core/GameObject.h"

namespace Vantorel::Core::Ui {

void ButtonControllerBase::Init(std::function<void()> onClick) {
  OnClick().Clear();
  // Calling an empty std::function would throw, hence the test.
  OnClick().Subscribe([onClick = std::move(onClick)] {
    if (onClick) onClick();
  });
}

void ButtonControllerBase::SetVisible(bool value, bool) { GetGameObject().SetActive(value); }

}  // namespace Vantorel::Core::Ui
