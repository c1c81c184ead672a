#include "engine/platform/AppLifecycle.h"

#include "engine/prefs/PrefsService.h"

namespace engine {

void AppLifecycle::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  pause_.Raise(paused);
  if (paused) SavePreferences();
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
