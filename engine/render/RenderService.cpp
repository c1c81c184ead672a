/*
 * Fills one reused RenderFrame from the engine's state and passes it to the current renderer,
 * either from the Render phase hook or on demand through Capture. Both ways go through BuildFrame,
 * so a capture also replaces what LastFrame returns. SaveScreenshot builds nothing and asks the
 * renderer for its pixels.
 */
#include "engine/render/RenderService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Camera.h"
#include "engine/render/MeshRendererRegistry.h"
#include "engine/render/NullRenderer.h"

namespace engine {

RenderService::RenderService(Engine& engine) : engine_(engine), renderer_(std::make_unique<NullRenderer>()) {
  hook_ = engine_.AddPhaseHook(FramePhase::Render, [this] { RenderNow(); });
}

// The hook's lambda holds this, so it must leave the engine before the service is gone.
RenderService::~RenderService() { engine_.RemovePhaseHook(FramePhase::Render, hook_); }

void RenderService::SetRenderer(std::unique_ptr<IRenderer> renderer) {
  renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void RenderService::RenderNow() {
  if (!buildsFrames_) return;
  BuildFrame();
  renderer_->Render(frame_);
}

bool RenderService::Capture(Image& out, std::string& error) {
  BuildFrame();
  return renderer_->RenderToImage(frame_, out, error);
}

void RenderService::BuildFrame() {
  frame_.Clear();
  frame_.width = engine_.App().ScreenWidth();
  frame_.height = engine_.App().ScreenHeight();
  frame_.light = light_;
  // Without a main camera the previous frame's view stays, because Clear empties only the lists.
  if (const Camera* camera = Camera::Main()) {
    frame_.camera.view = camera->ViewMatrix();
    frame_.camera.projection = camera->ProjectionMatrix();
    frame_.camera.position = camera->GetTransform().Position();
    frame_.camera.background = camera->BackgroundColor();
  }
  if (auto* registry = engine_.FindService<MeshRendererRegistry>()) frame_.meshes.CollectScene(registry->All());
  // Subscribers run before detail and sorting, so meshes they add are culled and ordered too,
  // using any camera they changed.
  collecting_.Raise(frame_);
  frame_.meshes.ChooseDetail(frame_.camera, frame_.height);
  frame_.meshes.Sort();
}

bool RenderService::SaveScreenshot(const std::filesystem::path& file) {
  Image image;
  std::string error;
  if (!renderer_->ReadPixels(image, error) || !image.SavePng(file, error)) {
    Log::Error("Screenshot \"" + file.string() + "\" not written: " + error);
    return false;
  }
  Log::Info("Screenshot written: " + file.string());
  return true;
}

}  // namespace engine
