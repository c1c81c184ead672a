#pragma once
#include "engine/core/EnabledRegistry.h"

namespace engine {

class MeshRenderer;

// The mesh renderers a frame draws.
using MeshRendererRegistry = EnabledRegistry<MeshRenderer>;

}  // namespace engine
