/*
 * Ties each physics component class to a type name, which has to happen before anything is looked
 * up by that name.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
  TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
  TypeRegistry::RegisterComponent<MeshCollider>("MeshCollider");
  TypeRegistry::RegisterComponent<Camera>("Camera");
}

}  // namespace engine
