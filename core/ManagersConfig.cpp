/*
 * Reads the manager list and runs each Init() in list order, so a manager may rely on those before
 * it.
 */
#include "core/ManagersConfig.h"

#include "engine/core/ObjectReadContext.h"

namespace Vantorel::Core {

void ManagersConfig::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  managers = context.AssetList<BaseManager>(fields, "managers");
}

void ManagersConfig::Init() {
  for (BaseManager* manager : managers) manager->Init();
}

}  // namespace Vantorel::Core
