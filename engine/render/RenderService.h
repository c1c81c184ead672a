#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Builds and draws one RenderFrame per engine frame, in the Render phase: the main camera's view and
// the scene's mesh renderers, then whatever the subscribers of Collecting() add (camera, particles, UI canvases, in
// subscription order), then the renderer draws it. Until a renderer is set it uses the null one.
class RenderService final : public EngineService {
 public:
  explicit RenderService(Engine& engine);
  ~RenderService() override;

  void SetRenderer(std::unique_ptr<IRenderer> renderer);
  IRenderer& Renderer() { return *renderer_; }
  // Off: the Render phase builds and draws nothing (Capture still does, on demand).
  void SetBuildsFrames(bool on) { buildsFrames_ = on; }
  bool BuildsFrames() const { return buildsFrames_; }
  // Raised with the frame after the meshes are collected and before it is drawn.
  Event<RenderFrame&>& Collecting() { return collecting_; }
  // The frame drawn last (or being built while Collecting() runs).
  const RenderFrame& LastFrame() const { return frame_; }
  // The scene's one directional light.
  DirectionalLight& Light() { return light_; }

  // Writes the last rendered frame as a PNG. Logs what went wrong and answers false on failure.
  bool SaveScreenshot(const std::filesystem::path& file);
  // Builds a frame for the screen the application facts give now and draws it into the image,
  // apart from the frames on screen. Logs nothing; false and why on failure.
  bool Capture(Image& out, std::string& error);

 private:
  void RenderNow();
  void BuildFrame();

  Engine& engine_;
  std::unique_ptr<IRenderer> renderer_;
  RenderFrame frame_;
  DirectionalLight light_;
  Event<RenderFrame&> collecting_;
  EventToken hook_ = 0;
  bool buildsFrames_ = true;
};

}  // namespace engine
