#pragma once
#include <SDL.h>

#include <string>

#include "engine/core/AppFacts.h"
#include "engine/platform/ShellConfig.h"

namespace engine {

// The facts of the desktop (and mobile) SDL2 build: the window's drawable size, the safe area (the
// whole window unless simulated), SDL's preference path and preferred locale, SDL_OpenURL.
class SdlAppFacts final : public IAppFacts {
 public:
  SdlAppFacts(SDL_Window* window, ShellConfig config);

  std::string PersistentDataPath() const override;
  std::string SystemLanguage() const override { return language_; }
  RuntimePlatform Platform() const override;
  std::string Identifier() const override { return "com.vantorel.poppuzzle"; }
  Rect SafeArea() const override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;
  InternetReachability Reachability() const override;
  void OpenURL(const std::string& url) override;

  // The first of the user's preferred locales as an English language name; "English" when SDL
  // knows none.
  static std::string PreferredLanguage();

 private:
  SDL_Window* window_;
  ShellConfig config_;
  std::string dataPath_;
  std::string language_;
};

}  // namespace engine
