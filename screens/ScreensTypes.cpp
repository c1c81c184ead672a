#include "screens/ScreensTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/LoadingManager.h"
#include "screens/CustomizePanel.h"
#include "screens/NetworkErrorPanel.h"
#include "screens/PlaceholderPanel.h"
#include "screens/RateUsPanel.h"
#include "screens/SettingsPanel.h"
#include "screens/SettingsToggle.h"
#include "screens/ShopItem.h"
#include "screens/Tab.h"
#include "screens/TabManager.h"
#include "ui_framework/UiFrameworkTypes.h"

void RegisterScreensTypes() {
  Vantorel::Core::Ui::RegisterUiFrameworkTypes();
  engine::TypeRegistry::RegisterComponent<PlaceholderPanel>("PlaceholderPanel");
  engine::TypeRegistry::RegisterComponent<LoadingManager>("LoadingManager");
  engine::TypeRegistry::RegisterComponent<SettingsToggle>("SettingsToggle");
  engine::TypeRegistry::RegisterComponent<SettingsPanel>("SettingsPanel");
  engine::TypeRegistry::RegisterComponent<RateUsPanel>("RateUsPanel");
  engine::TypeRegistry::RegisterComponent<NetworkErrorPanel>("NetworkErrorPanel");
  engine::TypeRegistry::RegisterComponent<Tab>("Tab");
  engine::TypeRegistry::RegisterComponent<TabManager>("TabManager");
  engine::TypeRegistry::RegisterComponent<ShopItem>("ShopItem");
  engine::TypeRegistry::RegisterComponent<CustomizePanel>("CustomizePanel");
  PlaceholderPanel::RegisterOperations();
  Tab::RegisterOperations();
  CustomizePanel::RegisterOperations();
  SettingsPanel::RegisterOperations();
  RateUsPanel::RegisterOperations();
  NetworkErrorPanel::RegisterOperations();
}
