#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine {
struct RenderFrame;
}

namespace engine::ui {

// Adds the root canvases to every rendered frame's UI list, in sorting order. Created by the first
// canvas that is enabled.
class UiRenderHook final : public EngineService {
 public:
  explicit UiRenderHook(Engine& engine);
  ~UiRenderHook() override;

  void Collect(RenderFrame& frame);

 private:
  Engine& engine_;
  std::vector<class Canvas*> roots_;  // kept for its room
  EventToken token_ = 0;
};

}  // namespace engine::ui
