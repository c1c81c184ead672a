#pragma once

namespace engine {

// Makes "MeshFilter" and "MeshRenderer" available to scene files and "Material" to asset files.
void RegisterRenderTypes();

}  // namespace engine
