#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

struct RenderFrame;

// Adds every active particle system's particles to each rendered frame's billboards. Created by
// the first particle system that wakes.
class ParticleRenderHook final : public EngineService {
 public:
  explicit ParticleRenderHook(Engine& engine);
  ~ParticleRenderHook() override;
  static void Collect(RenderFrame& frame);

 private:
  Engine& engine_;
  EventToken token_ = 0;
};

}  // namespace engine
