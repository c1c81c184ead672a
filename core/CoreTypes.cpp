/*
 * Ties eight asset classes to the type names written in asset files, through one call that fills
 * the engine's type registry.
 */
#include "core/CoreTypes.h"

#include "core/AppManager.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GamePlayManager.h"
#include "core/ManagersConfig.h"
#include "core/MetaManager.h"
#include "core/UiManager.h"
#include "engine/core/TypeRegistry.h"

namespace Vantorel::Core {

void RegisterCoreTypes() {
  using engine::TypeRegistry;
  // The text is independent of the C++ name: renaming a class needs no change to the assets, while
  // changing a string cuts off files authored with the old one.
  TypeRegistry::RegisterAsset<AppManager>("Vantorel.Core.AppManager");
  TypeRegistry::RegisterAsset<ManagersConfig>("Vantorel.Core.ManagersConfig");
  TypeRegistry::RegisterAsset<UiManager>("Vantorel.Core.UiManager");
  TypeRegistry::RegisterAsset<DataManager>("Vantorel.Core.DataManager");
  TypeRegistry::RegisterAsset<ConfigManager>("Vantorel.Core.ConfigManager");
  TypeRegistry::RegisterAsset<EventManager>("Vantorel.Core.EventManager");
  TypeRegistry::RegisterAsset<GamePlayManager>("Vantorel.Core.GamePlayManager");
  TypeRegistry::RegisterAsset<MetaManager>("Vantorel.Core.MetaManager");
}

}  // namespace Vantorel::Core
