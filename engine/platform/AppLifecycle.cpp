#include "engine/platform/AppLifecycle.h"

#include "engine/audio/AudioService.h"
#include "engine/prefs/PrefsService.h"

namespace engine {

void AppLifecycle::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  pause_.Raise(paused);
  PauseAudio(paused);
  if (paused) SavePreferences();
  else engine_.RestartFrameClock();  // the time away is not game time
}

void AppLifecycle::PauseAudio(bool paused) {
  if (AudioService* audio = engine_.FindService<AudioService>()) audio->Backend().SetPaused(paused);
}

void AppLifecycle::Quit() {
  if (quitDone_) return;
  quitDone_ = true;
  quit_.Raise();
  SavePreferences();
}

void AppLifecycle::SavePreferences() {
  // Only a store somebody opened is committed; quitting must not create one.
  if (PrefsService* prefs = engine_.FindService<PrefsService>()) prefs->Save();
}

}  // namespace engine
