#pragma once
#include <memory>

#include "engine/core/AppFacts.h"

namespace engine {

class Engine;

// The platform's facts with another screen: its size and safe area are this one's, everything else
// is asked of the facts underneath. A store screenshot of a phone the game is not running on.
class ResizedAppFacts final : public IAppFacts {
 public:
  ResizedAppFacts(IAppFacts& inner, int width, int height, const Rect& safeArea)
      : inner_(inner), width_(width), height_(height), safeArea_(safeArea) {}

  // Puts the resized facts in place for as long as it lives; the engine's own facts come back after.
  class Scope {
   public:
    Scope(Engine& engine, int width, int height, const Rect& safeArea);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Engine& engine_;
    std::unique_ptr<IAppFacts> own_;
  };

  std::string PersistentDataPath() const override { return inner_.PersistentDataPath(); }
  std::string SystemLanguage() const override { return inner_.SystemLanguage(); }
  RuntimePlatform Platform() const override { return inner_.Platform(); }
  std::string Identifier() const override { return inner_.Identifier(); }
  Rect SafeArea() const override { return safeArea_; }
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  InternetReachability Reachability() const override { return inner_.Reachability(); }
  void OpenURL(const std::string& url) override { inner_.OpenURL(url); }

 private:
  IAppFacts& inner_;
  int width_, height_;
  Rect safeArea_;
};

}  // namespace engine
