#include "engine/platform/AppShell.h"

#include "engine/platform/AppLifecycle.h"
#include "engine/render/RenderService.h"

namespace engine {

int AppShell::Run(const RunLimits& limits) {
  Engine& engine = GetEngine();
  AppLifecycle& lifecycle = engine.Service<AppLifecycle>();
  int exitCode = 0;
  for (int frame = 1;; ++frame) {
    PumpEvents();
    // A quit that arrives with the events still gets its frame, so the last picture can be taken.
    const bool quitting = engine.IsQuitRequested();
    if (lifecycle.IsPaused() && !quitting) {
      // In the background nothing is drawn (a phone forbids it) and no frame runs; this does not count
      // as one of the frames asked for.
      --frame;
      WaitForNextFrame();
      continue;
    }
    AdvanceFrame();
    const bool last = quitting || engine.IsQuitRequested() || (limits.frames && frame >= *limits.frames);
    const bool shoot = limits.screenshotFrame ? frame == *limits.screenshotFrame : last;
    if (shoot && !limits.screenshot.empty() && !engine.Service<RenderService>().SaveScreenshot(limits.screenshot))
      exitCode = 1;
    Present();
    if (last) break;
    WaitForNextFrame();
  }
  lifecycle.Quit();
  return exitCode;
}

}  // namespace engine
