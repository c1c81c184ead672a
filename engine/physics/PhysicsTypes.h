#pragma once

namespace engine {

// Makes "BoxCollider", "MeshCollider" and "Camera" known to scene and template files.
void RegisterPhysicsTypes();

}  // namespace engine
