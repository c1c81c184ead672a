#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/ShellConfig.h"

namespace engine {

// Limits of one run of the loop.
struct RunLimits {
  std::optional<int> frames;  // quit after this many frames
  std::string screenshot;     // PNG of the last frame (the frame limit, or the frame the quit came in)
  std::optional<int> screenshotFrame = std::nullopt;  // the frame of the screenshot instead of the last one
};

// The application shell: opens the platform, owns the engine, and runs the frame loop. The SDL2 window
// and the headless screen are two siblings behind this interface.
class AppShell {
 public:
  virtual ~AppShell() = default;

  // Opens the platform and creates the engine. False and why when it cannot (no display, no GL).
  virtual bool Open(const ShellConfig& config, std::string& error) = 0;
  virtual Engine& GetEngine() = 0;
  virtual bool IsHeadless() const = 0;

  // Runs frames until the game asks to quit or the frame limit is reached; 0 on success, 1 when the
  // requested screenshot could not be written.
  int Run(const RunLimits& limits);

 protected:
  virtual void PumpEvents() = 0;     // platform events into input and lifecycle
  virtual void AdvanceFrame() = 0;   // one engine frame
  virtual void Present() {}          // show what the frame drew
  virtual void WaitForNextFrame() {} // pace the loop at the target frame rate
};

}  // namespace engine
