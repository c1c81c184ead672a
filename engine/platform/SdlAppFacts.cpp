/*
 * Answers the engine's questions about the device from the SDL window, the shell configuration and
 * the user's locale. The data path and language are settled once in the constructor, while the
 * screen size and safe area are read from the window at each call, so they follow a resize. The
 * window pointer is kept and used by those calls, so the window must outlive this object.
 */
#include "engine/platform/SdlAppFacts.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/LanguageNames.h"
#include "engine/platform/PlatformSafeArea.h"
#include "engine/platform/PreferencePath.h"

namespace engine {

// The path is taken from config_, not from the parameter, which has been moved from by then; this
// relies on config_ being declared before dataPath_.
SdlAppFacts::SdlAppFacts(SDL_Window* window, ShellConfig config)
    : window_(window),
      config_(std::move(config)),
      dataPath_(config_.dataDir.empty() ? PreferencePath::Default() : config_.dataDir),
      language_(PreferredLanguage()) {
  while (dataPath_.size() > 1 && (dataPath_.back() == '/' || dataPath_.back() == '\\')) dataPath_.pop_back();
}

std::string SdlAppFacts::PreferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string name = "English";
  // SDL ends the list with an entry whose language is null, so this test also covers an empty
  // list.
  if (locales && locales[0].language) name = LanguageNames::FromLocale(locales[0].language);
  SDL_free(locales);
  return name;
}

std::string SdlAppFacts::PersistentDataPath() const {
  std::error_code error;
  // Runs at each call; a folder that already exists is no error. On failure the path is still
  // returned, and the caller's own file access will fail.
  std::filesystem::create_directories(dataPath_, error);
  if (error) Log::Error("cannot create the data folder " + dataPath_ + ": " + error.message());
  return dataPath_;
}

RuntimePlatform SdlAppFacts::Platform() const {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(__IPHONEOS__)
  return RuntimePlatform::IPhone;
#else
  return RuntimePlatform::Desktop;
#endif
}

int SdlAppFacts::ScreenWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int SdlAppFacts::ScreenHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

Rect SdlAppFacts::SafeArea() const {
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  const int w = ScreenWidth();
  // Pixels per window unit: a drawable 1500 wide in a window 750 wide gives 2. A window without
  // width gives 1 and avoids a division by zero.
  const float density = windowW > 0 ? static_cast<float>(w) / static_cast<float>(windowW) : 1.0f;
  // A simulated notch (--safe-area) wins; otherwise the device's own, where it reports one.
  if (config_.safeAreaInsets) return config_.SafeArea(w, ScreenHeight(), density);
  // A copy, because this method is const and a stored inset would be taken for a simulated one at
  // the next call.
  ShellConfig device = config_;
  device.safeAreaInsets = PlatformSafeArea::Insets(window_);
  return device.SafeArea(w, ScreenHeight(), density);
}

InternetReachability SdlAppFacts::Reachability() const {
  return config_.offline ? InternetReachability::NotReachable : InternetReachability::ViaLocalArea;
}

void SdlAppFacts::OpenURL(const std::string& url) {
  Log::Info("open url: " + url);
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace engine
