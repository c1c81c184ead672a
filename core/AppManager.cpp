#include "core/AppManager.h"

#include "core/ManagersConfig.h"
#include "engine/core/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"

namespace Vantorel::Core {

void AppManager::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  managersConfig = context.Asset<ManagersConfig>(fields, "managersConfig");
}

void AppManager::Init() {
  engine::Application::SetTargetFrameRate(Target_Fps);
  m_lowMemory = engine::Subscription<>(engine::Application::LowMemory(), [this] { ApplicationOnLowMemory(); });
  if (managersConfig) managersConfig->Init();
}

void AppManager::ApplicationOnLowMemory() {
  // C++ has no collector to force: releasing what nothing uses is all there is to do
  engine::Resources::UnloadUnusedAssets();
}

}  // namespace Vantorel::Core
