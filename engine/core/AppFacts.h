#pragma once
#include <string>

#include "engine/core/Rect.h"

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone, Headless };
enum class InternetReachability { NotReachable, ViaCarrier, ViaLocalArea };

// What the platform tells the game about itself. The desktop shell, the mobile shells and headless
// runs each fill one of these.
class IAppFacts {
 public:
  virtual ~IAppFacts() = default;
  virtual std::string PersistentDataPath() const = 0;  // created on first use, no trailing separator
  virtual std::string SystemLanguage() const = 0;       // English name, e.g. "English", "Russian"
  virtual RuntimePlatform Platform() const = 0;
  virtual std::string Identifier() const = 0;           // application id, e.g. "com.studio.game"
  virtual Rect SafeArea() const = 0;                    // pixels, origin bottom-left
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual InternetReachability Reachability() const = 0;
  virtual void OpenURL(const std::string& url) = 0;
};

// Facts set by hand: headless runs and tests.
class HeadlessAppFacts : public IAppFacts {
 public:
  std::string dataPath;  // empty: a folder under the system temp dir
  std::string language = "English";
  RuntimePlatform platform = RuntimePlatform::Headless;
  std::string identifier = "com.vantorel.poppuzzle";
  int width = 1080, height = 1920;
  Rect safeArea{0, 0, 1080, 1920};
  InternetReachability reachability = InternetReachability::ViaLocalArea;
  std::string lastOpenedUrl;

  std::string PersistentDataPath() const override;
  std::string SystemLanguage() const override { return language; }
  RuntimePlatform Platform() const override { return platform; }
  std::string Identifier() const override { return identifier; }
  Rect SafeArea() const override;
  int ScreenWidth() const override { return width; }
  int ScreenHeight() const override { return height; }
  InternetReachability Reachability() const override { return reachability; }
  void OpenURL(const std::string& url) override;
};

}  // namespace engine
