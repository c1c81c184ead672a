#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

// Pause, resume and quit of the application as the platform reports them. Pausing and quitting
// commit the preferences first, so nothing the player did is lost if the process is then killed.
// A paused application holds its sounds and runs no frames (the shell skips them), so game time,
// tweens and routines stand still and carry on where they were when it comes back; nothing is
// cancelled.
class AppLifecycle final : public EngineService {
 public:
  explicit AppLifecycle(Engine& engine) : engine_(engine) {}

  // true when the application goes to the background, false when it comes back.
  Event<bool>& ApplicationPause() { return pause_; }
  Event<>& ApplicationQuit() { return quit_; }
  bool IsPaused() const { return paused_; }

  // Repeats of the current state are ignored.
  void SetPaused(bool paused);
  // Once per run: raises the quit event and commits the preferences.
  void Quit();

 private:
  void SavePreferences();
  void PauseAudio(bool paused);

  Engine& engine_;
  Event<bool> pause_;
  Event<> quit_;
  bool paused_ = false;
  bool quitDone_ = false;
};

}  // namespace engine
