#include "screens/ScreensTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/LoadingManager.h"
#include "screens/NetworkErrorPanel.h"
#include "screens/PlaceholderPanel.h"
#include "screens/RateUsPanel.h"
#include "screens/SettingsPanel.h"
#include "screens/SettingsToggle.h"
#include "ui_framework/UiFrameworkTypes.h"

void RegisterScreensTypes() {
  Vantorel::Core::Ui::RegisterUiFrameworkTypes();
  engine::TypeRegistry::RegisterComponent<PlaceholderPanel>("PlaceholderPanel");
  engine::TypeRegistry::RegisterComponent<LoadingManager>("LoadingManager");
  engine::TypeRegistry::RegisterComponent<SettingsToggle>("SettingsToggle");
  engine::TypeRegistry::RegisterComponent<SettingsPanel>("SettingsPanel");
  engine::TypeRegistry::RegisterComponent<RateUsPanel>("RateUsPanel");
  engine::TypeRegistry::RegisterComponent<NetworkErrorPanel>("NetworkErrorPanel");
  PlaceholderPanel::RegisterOperations();
  SettingsPanel::RegisterOperations();
  RateUsPanel::RegisterOperations();
  NetworkErrorPanel::RegisterOperations();
}
