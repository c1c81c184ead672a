#include "engine/ui/UiRenderHook.h"

#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

UiRenderHook::UiRenderHook(Engine& engine) : engine_(engine) {
  token_ = engine.Service<RenderService>().Collecting().Subscribe([](RenderFrame& frame) { Collect(frame); });
}

UiRenderHook::~UiRenderHook() {
  if (auto* render = engine_.FindService<RenderService>()) render->Collecting().Unsubscribe(token_);
}

void UiRenderHook::Collect(RenderFrame& frame) {
  for (Canvas* canvas : Canvas::ActiveRootCanvases()) canvas->Draw(frame.ui);
}

}  // namespace engine::ui
