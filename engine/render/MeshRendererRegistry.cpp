/*
 * Keeps plain pointers to renderers in the order they were added, ignoring repeated adds and
 * removals of absent ones.
 */
#include "engine/render/MeshRendererRegistry.h"

#include <algorithm>

namespace engine {

void MeshRendererRegistry::Add(MeshRenderer& renderer) {
  if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end()) renderers_.push_back(&renderer);
}

void MeshRendererRegistry::Remove(MeshRenderer& renderer) { std::erase(renderers_, &renderer); }

}  // namespace engine
