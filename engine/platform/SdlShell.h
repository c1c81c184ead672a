#pragma once
#include <SDL.h>

#include <future>
#include <memory>

#include "engine/platform/AppShell.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/render/GlRenderer.h"

namespace engine {

// The window shell: an SDL2 window with an OpenGL 3.3 core context (ES 3.0 on phones or when asked; resizable, high-DPI aware),
// the real clock, SDL2_mixer sound, and a loop paced at the target frame rate (60 unless the game
// sets another).
class SdlShell final : public AppShell {
 public:
  static constexpr int kDefaultFrameRate = 60;

  SdlShell() = default;
  ~SdlShell() override;
  SdlShell(const SdlShell&) = delete;
  SdlShell& operator=(const SdlShell&) = delete;

  bool Open(const ShellConfig& config, std::string& error) override;
  Engine& GetEngine() override { return *engine_; }
  bool IsHeadless() const override { return false; }

 protected:
  void PumpEvents() override;
  void AdvanceFrame() override { engine_->Frame(); }
  void Present() override { SDL_GL_SwapWindow(window_); }
  void WaitForNextFrame() override;

 private:
  bool OpenWindow(const ShellConfig& config, std::string& error);
  // With four samples a pixel where the driver offers them, else with one.
  bool CreateWindowAndContext(const ShellConfig& config, std::string& error);
  bool CreateWindowAndContext(const ShellConfig& config, int samples, bool hidden, std::string& error);
  static std::string CurrentRendererName();  // of the current context
  bool CreateRenderer(std::string& error);
  // Android: the APK's folders are listed by its asset manager (FileSource's package lister).
  static void ListPackageFolders();
  // SDL2_mixer loads on a worker while the game starts; the device opens here once it is in.
  void StartAudio();
  void OpenAudioWhenLoaded();
  void OpenAudio();
  void OpenControllers();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int requestedSamples_ = 0;  // what the window's pixel format was asked for
  bool sdlStarted_ = false;
  GlRenderer::Flavour flavour_ = GlRenderer::Flavour::Core33;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SdlEventTranslator> events_;
  Uint64 nextFrameAt_ = 0;
  std::future<void> mixerLoad_;
};

}  // namespace engine
