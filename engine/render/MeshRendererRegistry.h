#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class MeshRenderer;

// The mesh renderers that are enabled on active objects, in the order they were enabled, so a
// frame visits only what can be drawn instead of every object alive.
class MeshRendererRegistry final : public EngineService {
 public:
  explicit MeshRendererRegistry(Engine&) {}

  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  const std::vector<MeshRenderer*>& All() const { return renderers_; }

 private:
  std::vector<MeshRenderer*> renderers_;
};

}  // namespace engine
