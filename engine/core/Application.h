#pragma once
#include <string>

#include "engine/core/AppFacts.h"
#include "engine/core/Event.h"

namespace engine {

// Static face of the current engine's application facts.
class Application {
 public:
  static std::string PersistentDataPath();
  static std::string SystemLanguage();
  static RuntimePlatform Platform();
  static std::string Identifier();
  static Rect SafeArea();
  static int ScreenWidth();
  static int ScreenHeight();
  static InternetReachability Reachability();
  static void OpenURL(const std::string& url);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static Event<>& LowMemory();   // raised by the shell when the platform reports low memory
  static void RequestQuit();
  static bool IsQuitRequested();
};

}  // namespace engine
