#include "engine/ui/UiRenderHook.h"

#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

UiRenderHook::UiRenderHook(Engine& engine) : engine_(engine) {
  token_ = engine.Service<RenderService>().Collecting().Subscribe([this](RenderFrame& frame) { Collect(frame); });
}

UiRenderHook::~UiRenderHook() {
  if (auto* render = engine_.FindService<RenderService>()) render->Collecting().Unsubscribe(token_);
}

void UiRenderHook::Collect(RenderFrame& frame) {
  // a canvas sorted below 0 is a backdrop: drawn before the world
  Canvas::ActiveRootCanvases(roots_);
  for (Canvas* canvas : roots_) canvas->Draw(canvas->SortingOrder() < 0 ? frame.uiBehind : frame.ui);
}

}  // namespace engine::ui
