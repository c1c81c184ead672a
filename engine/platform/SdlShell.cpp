#include "engine/platform/SdlShell.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Application.h"
#include "engine/core/FileSource.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlAppFacts.h"
#include "engine/render/GlDriverKind.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderService.h"

#if defined(__ANDROID__)
#include "engine/platform/android/AndroidAssetList.h"
#include "engine/platform/android/SdlAndroidBridge.h"
#endif

namespace engine {
namespace {

// Phones always get OpenGL ES 3.0; desktops OpenGL 3.3 core unless asked for the phones' flavour.
#if defined(__ANDROID__) || defined(__IPHONEOS__)
constexpr bool kPhone = true;
#else
constexpr bool kPhone = false;
#endif

// Edges are smoothed by four samples a pixel where the driver offers them.
constexpr int kSamples = 4;

void SetContextAttributes(GlRenderer::Flavour flavour, int samples) {
  const bool es = flavour == GlRenderer::Flavour::Es30;
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

SdlShell::~SdlShell() {
  if (mixerLoad_.valid()) mixerLoad_.wait();
  // The engine goes first: its renderer frees GL objects while the context still exists.
  events_.reset();
  engine_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool SdlShell::Open(const ShellConfig& config, std::string& error) {
  if (Engine::HasCurrent()) {
    error = "an engine is already running";
    return false;
  }
  if (!OpenWindow(config, error)) return false;
  ListPackageFolders();
  engine_ = std::make_unique<Engine>(std::make_unique<SystemClock>());
  engine_->SetAppFacts(std::make_unique<SdlAppFacts>(window_, config));
  if (!CreateRenderer(error)) return false;
  StartAudio();
  OpenControllers();
  events_ = std::make_unique<SdlEventTranslator>(*engine_, engine_->Service<InputService>(),
                                                 engine_->Service<AppLifecycle>());
  return true;
}

bool SdlShell::OpenWindow(const ShellConfig& config, std::string& error) {
  // Touches drive pointers themselves; mouse events SDL makes from them are recognised and dropped.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError() +
            ". Is there a display? Run with --headless to play without a window.";
    return false;
  }
  sdlStarted_ = true;
  // With no display SDL quietly falls back to drawing nowhere; only take that when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    error = "cannot open a window: no display found. Run with --headless to play without a window.";
    return false;
  }
  flavour_ = kPhone || config.openGlEs ? GlRenderer::Flavour::Es30 : GlRenderer::Flavour::Core33;
  if (!CreateWindowAndContext(config, error) && flavour_ == GlRenderer::Flavour::Es30 && !kPhone) {
    // A desktop driver without ES still plays the game on its core profile.
    Log::Warning("cannot create an OpenGL ES 3.0 context (" + error + "); drawing with OpenGL 3.3 core instead");
    flavour_ = GlRenderer::Flavour::Core33;
    error.clear();
    CreateWindowAndContext(config, error);
  }
  if (!context_) {
    if (window_)
      error = std::string("cannot create an OpenGL context (") + (kPhone ? "ES 3.0" : "3.3 core") + "): " + error +
              ". The graphics driver may be too old; with Mesa, MESA_GL_VERSION_OVERRIDE=3.3 may help, or run with "
              "--headless.";
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(1);  // vsync when the driver offers it; the loop paces itself anyway
  return true;
}

bool SdlShell::CreateWindowAndContext(const ShellConfig& config, std::string& error) {
  if (config.multisampling == Multisampling::Off) return CreateWindowAndContext(config, 0, false, error);
  if (config.multisampling == Multisampling::Auto && !kPhone) {
    // The driver is known only once a context exists: a software rasterizer keeps this first, hidden
    // window of one sample; a GPU gets a new one with four.
    if (!CreateWindowAndContext(config, 0, true, error)) return false;
    const std::string renderer = CurrentRendererName();
    if (GlDriverKind::IsSoftware(renderer)) {
      Log::Info("software rasterizer (" + renderer + "): edges are drawn with one sample a pixel (--msaa on smooths them)");
      SDL_ShowWindow(window_);
      return true;
    }
  }
  if (CreateWindowAndContext(config, kSamples, false, error)) return true;
  // No multisampled pixel format here: the same window with one sample a pixel.
  Log::Info("no " + std::to_string(kSamples) + "x multisampling (" + error + "); edges are drawn without it");
  error.clear();
  return CreateWindowAndContext(config, 0, false, error);
}

bool SdlShell::CreateWindowAndContext(const ShellConfig& config, int samples, bool hidden, std::string& error) {
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);  // the context attributes are taken when the window is made
  window_ = nullptr;
  SetContextAttributes(flavour_, samples);
  requestedSamples_ = samples;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                             config.height, flags);
  if (!window_) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

std::string SdlShell::CurrentRendererName() {
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool SdlShell::CreateRenderer(std::string& error) {
  std::unique_ptr<GlRenderer> renderer =
      GlRenderer::Create([](const char* name) { return SDL_GL_GetProcAddress(name); }, error, flavour_);
  if (!renderer) {
    error = "cannot start the OpenGL renderer: " + error;
    return false;
  }
  // Asking the driver costs llvmpipe about 2 MB that it keeps, so a window made with one sample a
  // pixel is taken at its word.
  int samples = 0;
  if (requestedSamples_ > 0) SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
  samples = std::max(samples, 1);
  Log::Info("OpenGL " + renderer->DriverDescription() + ", " + std::to_string(samples) + (samples == 1 ? " sample" : " samples") +
            " a pixel");
  engine_->Service<RenderService>().SetRenderer(std::move(renderer));
  return true;
}

void SdlShell::ListPackageFolders() {
#if defined(__ANDROID__)
  // SDL opens single assets from the APK but cannot list a folder of them; the asset manager can.
  static SdlAndroidBridge bridge;
  static AndroidAssetList package(bridge);
  FileSource::SetPackageLister([](const std::string& folder) { return package.Files(folder); });
#endif
}

// The mixer's libraries (codecs, sound servers) take longer to load than the device takes to open,
// so the loading happens beside the game's own start; SDL's audio is still started on this thread,
// a few frames later. Sounds asked for before then are not heard.
void SdlShell::StartAudio() {
  mixerLoad_ = std::async(std::launch::async, [] {
    std::string error;
    MixerLibrary::Get(error);  // kept for the device's opening, which says what went wrong
  });
}

void SdlShell::OpenAudioWhenLoaded() {
  if (!mixerLoad_.valid() || mixerLoad_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  mixerLoad_.get();
  OpenAudio();
}

void SdlShell::OpenAudio() {
  // Without a sound device the game still runs, silently, on the null backend.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return;
  }
  if (auto backend = SdlMixerBackend::Open()) engine_->Service<AudioService>().SetBackend(std::move(backend));
}

// Game controllers are only used to rumble; without them the game simply has no haptics here.
void SdlShell::OpenControllers() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info(std::string("no game controllers: ") + SDL_GetError());
}

void SdlShell::PumpEvents() {
  OpenAudioWhenLoaded();
  int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GL_GetDrawableSize(window_, &pixelW, &pixelH);
  events_->SetScreen(windowW, windowH, pixelW, pixelH);
  SDL_Event event;
  while (SDL_PollEvent(&event)) events_->Handle(event);
}

void SdlShell::WaitForNextFrame() {
  const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDefaultFrameRate;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 now = SDL_GetPerformanceCounter();
  const Uint64 period = frequency / static_cast<Uint64>(fps);
  // A loop that fell more than a frame behind starts counting again instead of rushing to catch up.
  if (nextFrameAt_ == 0 || now > nextFrameAt_ + period) nextFrameAt_ = now;
  nextFrameAt_ += period;
  if (nextFrameAt_ > now) SDL_Delay(static_cast<Uint32>((nextFrameAt_ - now) * 1000 / frequency));
}

}  // namespace engine
