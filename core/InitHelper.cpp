/*
 * Finds the root manager asset, clones it, gives the clone to the asset database and only then
 * starts it.
 */
#include "core/InitHelper.h"

#include "core/AppManager.h"
#include "core/Constants.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Vantorel::Core {

AppManager* InitHelper::Init() {
  engine::AssetDatabase& assets = engine::Engine::Current().Assets();
  auto* shipped = assets.Load<AppManager>(Constants::APP_MANAGER);
  if (!shipped) {
    engine::Log::Error("start-up: the resource \"AppManager\" is missing or is not an AppManager");
    return nullptr;
  }
  std::unique_ptr<engine::DataAsset> copy = assets.Instantiate(*shipped);
  auto* app = dynamic_cast<AppManager*>(copy.get());
  if (!app) return nullptr;
  // Moving the pointer leaves the object in place, so app stays valid; copy is empty afterwards,
  // hence the earlier cast.
  assets.Add("AppManager (running copy)", std::move(copy));
  app->Init();
  return app;
}

}  // namespace Vantorel::Core
