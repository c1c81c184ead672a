/*
 * Makes the framework's components known to the engine's type registry, each under a fixed text
 * name.
 */
#include "ui_framework/UiFrameworkTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/core/TypeRegistry.h"
#include "ui_framework/AdsButton.h"
#include "ui_framework/ButtonController.h"
#include "ui_framework/ButtonControllerBase.h"
#include "ui_framework/HudBand.h"
#include "ui_framework/SafeArea.h"
#include "ui_framework/UiAnimationComponent.h"
#include "ui_framework/UiPanelBase.h"
#include "ui_framework/UiTweener.h"
#include "ui_framework/UiTweenerComponent.h"

namespace Vantorel::Core::Ui {

// Has to run before scenes that use these components are loaded, since the panel manager finds a
// panel by the component on its scene's root objects.
void RegisterUiFrameworkTypes() {
  using engine::TypeRegistry;
  // panel scenes animate through clip players and animators
  engine::RegisterAnimTypes();
  // The string is separate from the C++ class name: if a class is renamed, its string must stay,
  // or existing scene files no longer match it.
  TypeRegistry::RegisterComponent<UiPanelBase>("UiPanelBase");
  TypeRegistry::RegisterComponent<UiAnimationComponent>("UiAnimationComponent");
  TypeRegistry::RegisterComponent<UiTweener>("UiTweener");
  TypeRegistry::RegisterComponent<UiTweenerComponent>("UiTweenerComponent");
  TypeRegistry::RegisterComponent<ButtonController>("ButtonController");
  TypeRegistry::RegisterComponent<ButtonControllerBase>("ButtonControllerBase");
  TypeRegistry::RegisterComponent<AdsButton>("AdsButton");
  TypeRegistry::RegisterComponent<SafeArea>("SafeArea");
  TypeRegistry::RegisterComponent<HudBand>("HudBand");
}

}  // namespace Vantorel::Core::Ui
