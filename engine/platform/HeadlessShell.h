#pragma once
#include <memory>

#include "engine/platform/AppShell.h"
#include "engine/render/IRenderer.h"

namespace engine {

// The shell without window or audio: a manual clock stepped 1/60 s a frame, the null renderer (or,
// when asked to draw offscreen, the OpenGL one on a surfaceless context), facts set from the
// configuration. Frames run as fast as the machine allows, except while the game waits on real
// time (an HTTP request, a timer): then they keep a device's pace of 60 a second, so that the
// loading screen waits for the remote settings over as many frames as it would in the window.
class HeadlessShell final : public AppShell {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;

  bool Open(const ShellConfig& config, std::string& error) override;
  Engine& GetEngine() override { return *engine_; }
  bool IsHeadless() const override { return true; }

 protected:
  void PumpEvents() override {}
  void AdvanceFrame() override { engine_->Step(kFrameTime); }
  void WaitForNextFrame() override;

 private:
  static std::unique_ptr<IRenderer> MakeRenderer(const ShellConfig& config);

  std::unique_ptr<Engine> engine_;
  double frameStartedAt_ = 0;  // real time
};

}  // namespace engine
