/*
 * Ties the type names used in files to their C++ types; renaming a string here would break files
 * already written with it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void RegisterRenderTypes() {
  TypeRegistry::RegisterComponent<MeshFilter>("MeshFilter");
  TypeRegistry::RegisterComponent<MeshRenderer>("MeshRenderer");
  TypeRegistry::RegisterAsset<MaterialAsset>("Material");
}

}  // namespace engine
