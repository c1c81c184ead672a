#include "screens/ScreensTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/LoadingManager.h"
#include "screens/PlaceholderPanel.h"
#include "ui_framework/UiFrameworkTypes.h"

void RegisterScreensTypes() {
  Vantorel::Core::Ui::RegisterUiFrameworkTypes();
  engine::TypeRegistry::RegisterComponent<PlaceholderPanel>("PlaceholderPanel");
  engine::TypeRegistry::RegisterComponent<LoadingManager>("LoadingManager");
  PlaceholderPanel::RegisterOperations();
}
