#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/ShellConfig.h"

namespace app {

enum class AdsMode { None, Simulated };

// Insets of a simulated safe area, in pixels from each edge of the screen.
struct SafeAreaInsets {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const SafeAreaInsets&, const SafeAreaInsets&) = default;
};

// Everything the command line can ask for. Options a run does not use yet are kept for the
// modules that read them (settings, network check, advertisements, bot, summary).
struct AppOptions {
  bool headless = false;
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  bool openGlEs = false;  // draw through OpenGL ES 3.0, as the phones do
  engine::Multisampling multisampling = engine::Multisampling::Auto;
  std::optional<SafeAreaInsets> safeArea;
  std::optional<int> frames;  // run this many frames, then quit
  std::string screenshot;     // PNG of the last frame
  std::optional<int> screenshotAt;  // ... or of this frame
  bool showcase = false;
  std::string dataDir;        // empty: SDL's preference path
  std::optional<std::uint64_t> seed;
  engine::LogLevel logLevel = engine::LogLevel::Info;

  std::string settingsFile;
  std::vector<std::pair<std::string, std::string>> settingOverrides;  // --set key=value, in order
  std::string remoteSettingsUrl;
  std::string probeUrl;
  bool offline = false;
  std::optional<AdsMode> ads;  // unset: see EffectiveAds
  std::string summaryFile;
  bool quitAtFirstLevel = false;  // quit right after the first playable level frame is shown
  bool deviceFrames = false;      // headless: every frame 1/60 s, also while the bot only waits
  std::optional<int> autoplayLevels;
  std::optional<int> bonusLevel;
  std::string botChoice = "mix";  // skip | buy | ad | mix
  std::string panel;  // shown over the level at start (the panel gallery)
  std::string skin;   // a pop-it or table skin tried for the session
  bool dev = false;   // developer tools (F12: store screenshots)
  std::string storeScreenshots;  // take the store screenshots into this folder, then quit

  // A player in the window sees the simulated advertisements; headless runs and the bot play on
  // without them unless they are asked for.
  AdsMode EffectiveAds() const {
    if (ads) return *ads;
    return headless || autoplayLevels ? AdsMode::None : AdsMode::Simulated;
  }
};

}  // namespace app
