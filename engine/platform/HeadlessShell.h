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
// Asked to, it takes longer frames while the game only waits (see ShellConfig::idleFrames).
class HeadlessShell final : public AppShell {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;
  // A longer frame stays within the engine's cap on a frame's game time (1/3 s).
  static constexpr int kMaxIdleFrames = 20;

  bool Open(const ShellConfig& config, std::string& error) override;
  Engine& GetEngine() override { return *engine_; }
  bool IsHeadless() const override { return true; }
  // The length of the next frame: a device frame, or a longer one while nothing needs the next
  // frame soon.
  double NextFrameTime() const;

 protected:
  void PumpEvents() override {}
  void AdvanceFrame() override { engine_->Step(NextFrameTime()); }
  void WaitForNextFrame() override;

 private:
  static std::unique_ptr<IRenderer> MakeRenderer(const ShellConfig& config);

  std::unique_ptr<Engine> engine_;
  int idleFrames_ = 1;
  double frameStartedAt_ = 0;  // real time
};

}  // namespace engine
