/*
 * Sets up an engine that runs without a window and chooses the length of its frames. Open has to
 * succeed first, because the frame methods use the engine it creates. The base loop then steps the
 * engine by NextFrameTime and calls WaitForNextFrame, which sleeps only while the game waits on
 * real time.
 */
#include "engine/platform/HeadlessShell.h"

#include <chrono>
#include <thread>

#include <algorithm>

#include "engine/core/AppFacts.h"
#include "engine/input/InputService.h"
#include "engine/platform/PreferencePath.h"
#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenGlContext.h"
#include "engine/render/RenderService.h"

namespace engine {

bool HeadlessShell::Open(const ShellConfig& config, std::string& error) {
  if (Engine::HasCurrent()) {
    error = "an engine is already running";
    return false;
  }
  engine_ = std::make_unique<Engine>(std::make_unique<ManualClock>(), std::make_unique<SystemClock>());
  frameStartedAt_ = engine_->RealTime().Now();
  auto facts = std::make_unique<HeadlessAppFacts>();
  facts->dataPath = config.dataDir.empty() ? PreferencePath::Default() : config.dataDir;
  facts->width = config.width;
  facts->height = config.height;
  facts->safeArea = config.SafeArea(config.width, config.height);
  if (config.offline) facts->reachability = InternetReachability::NotReachable;
  engine_->SetAppFacts(std::move(facts));
  engine_->Service<RenderService>().SetRenderer(MakeRenderer(config));
  engine_->Service<RenderService>().SetBuildsFrames(config.buildFrames || config.drawOffscreen);
  // At the upper bound a frame lasts 20/60 s, exactly the 1/3 s cap; 1 turns longer frames off.
  idleFrames_ = std::clamp(config.idleFrames, 1, kMaxIdleFrames);
  return true;
}

double HeadlessShell::NextFrameTime() const {
  if (idleFrames_ == 1 || engine_->IsWaitingOnRealTime() || engine_->NextFrameIsShort()) return kFrameTime;
  // a finger on the screen, or on its way to it, is followed frame by frame as on a device
  if (const InputService* input = engine_->FindService<InputService>(); input && !input->Untouched()) return kFrameTime;
  // With idleFrames_ at 6 this step is 0.1 s of game time.
  return kFrameTime * idleFrames_;
}

void HeadlessShell::WaitForNextFrame() {
  if (engine_->IsWaitingOnRealTime()) {
    // Only the rest of the frame is slept: if it began 5 ms ago, about 11.7 of its 16.7 ms remain.
    const double wait = frameStartedAt_ + kFrameTime - engine_->RealTime().Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  // Taken even when nothing was slept, so the first paced frame is measured from its own start and
  // not from an old one.
  frameStartedAt_ = engine_->RealTime().Now();
}

std::unique_ptr<IRenderer> HeadlessShell::MakeRenderer(const ShellConfig& config) {
  if (!config.drawOffscreen) return std::make_unique<NullRenderer>();
  std::string error;
  std::unique_ptr<GlRenderer> renderer;
  GlRenderer::Flavour flavour = config.openGlEs ? GlRenderer::Flavour::Es30 : GlRenderer::Flavour::Core33;
  if (flavour == GlRenderer::Flavour::Es30 && !OffscreenGlContext::Shared(config.width, config.height, error, flavour)) {
    Log::Warning("No offscreen OpenGL ES 3.0 (" + error + "); drawing with OpenGL 3.3 core instead");
    flavour = GlRenderer::Flavour::Core33;
  }
  if (OffscreenGlContext::Shared(config.width, config.height, error, flavour))
    renderer = GlRenderer::Create(&OffscreenGlContext::ProcAddress, error, flavour);
  // Reached without a renderer when either the context or GlRenderer::Create failed; the null
  // renderer lets Open succeed all the same.
  if (!renderer) {
    Log::Warning("No offscreen OpenGL (" + error + "); the headless run draws nothing");
    return std::make_unique<NullRenderer>();
  }
  return renderer;
}

}  // namespace engine
