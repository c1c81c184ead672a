#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "bench/engine/AllocationCounter.h"
#include "bench/gameplay/BenchLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// The window shell's default size.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// A level-select style grid: every cell is a 9-sliced image with a text on it, 500 UI elements.
constexpr int kGridColumns = 10;
constexpr int kGridRows = 25;
// Four sparkle clouds around the toy, alternating alpha and additive blending.
constexpr int kParticleSystems = 4;
constexpr int kParticlesPerSystem = 500;
// Enough frames for the clouds to fill up, the glyphs to be rasterised and the GPU copies made.
constexpr int kWarmUpFrames = 200;

// The null renderer's time per frame from this run, the baseline of the OpenGL one's ratio.
double g_nullSecondsPerFrame = 0;
// The OpenGL renderer's, the baseline of the level drawn the same way.
double g_glSecondsPerFrame = 0;

std::shared_ptr<Mesh> ToyMesh() {
  constexpr int kSide = 4;
  constexpr float kSize = 4, kDepth = 0.5f, kPitch = kSize * 0.8f / kSide;
  auto toy = std::make_shared<Mesh>("toy");
  MeshBuilder::Append(*toy, *MeshBuilder::RoundedSlab({kSize, kSize}, kDepth, 0.9f), glm::mat4(1));
  const auto dome = MeshBuilder::Dome(kPitch * 0.4f, kPitch * 0.3f);
  for (int row = 0; row < kSide; ++row)
    for (int col = 0; col < kSide; ++col) {
      const glm::vec3 at((col - (kSide - 1) * 0.5f) * kPitch, (row - (kSide - 1) * 0.5f) * kPitch, -kDepth * 0.5f);
      MeshBuilder::Append(*toy, *dome, glm::translate(glm::mat4(1), at));
    }
  return toy;
}

// White with an alpha that falls off from the centre: a soft round sparkle.
std::shared_ptr<Texture> SoftDot() {
  constexpr int kSize = 32;
  Image image = Image::Filled(kSize, kSize, 255, 255, 255, 0);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float d = std::hypot(x + 0.5f - kSize * 0.5f, y + 0.5f - kSize * 0.5f) / (kSize * 0.5f);
      image.MutablePixels()[(static_cast<size_t>(y) * kSize + x) * 4 + 3] =
          static_cast<std::uint8_t>(255 * std::max(0.0f, 1 - d));
    }
  return Texture::Create("soft dot", std::move(image));
}

void AddCamera() {
  GameObject* object = GameObject::Create("Main Camera");
  object->SetTag(Camera::kMainCameraTag);
  object->GetTransform().SetPosition({0, 0, -12});
  auto* camera = object->AddComponent<Camera>();
  camera->SetFieldOfView(40);
  camera->SetBackgroundColor({0.93f, 0.90f, 0.97f, 1});
}

void AddToy() {
  GameObject* toy = GameObject::Create("toy");
  toy->GetTransform().SetPosition({0, 1.1f, 0});
  toy->GetTransform().SetLocalEulerAngles({10, 25, 0});
  toy->AddComponent<MeshFilter>()->SetSharedMesh(ToyMesh());
  auto skin = Texture::Create("skin", Image::Filled(8, 8, 250, 170, 200));
  auto material = Material::Create("silicone", std::move(skin));
  material->SetFloat(Material::kSmoothness, 0.6f);
  toy->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
}

void AddSparkles() {
  const auto dot = SoftDot();
  for (int i = 0; i < kParticleSystems; ++i) {
    GameObject* object = GameObject::Create("sparkles");
    object->GetTransform().SetPosition({i % 2 ? 2.0f : -2.0f, i / 2 ? 3.0f : -1.0f, -0.5f});
    auto* system = object->AddComponent<ParticleSystem>();
    ParticleSettings& s = system->Settings();
    // Born faster than they die, so each cloud stays at its cap.
    s.maxParticles = kParticlesPerSystem;
    s.rateOverTime = kParticlesPerSystem;
    s.startLifetime = {2, 4};
    s.startSpeed = {0.2f, 0.6f};
    s.startSize = {0.12f, 0.25f};
    s.startRotation = {0, 360};
    s.shape = EmitShape::Sphere;
    s.shapeRadius = 2.5f;
    s.sizeOverLifetime = FloatOverLifetime({{0, 0.3f}, {0.2f, 1}, {1, 0}});
    s.colorOverLifetime = ColorOverLifetime({{0, Color::White()}, {1, Color(1, 1, 1, 0)}});
    s.texture = dot;
    s.blend = i % 2 ? BlendMode::Additive : BlendMode::Alpha;
  }
}

GameObject* AddUiObject(const char* name, GameObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                        glm::vec2 sizeDelta) {
  GameObject* object = GameObject::Create(name, &parent.GetTransform());
  ui::RectTransform& rect = ui::RectTransform::Of(*object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(sizeDelta);
  return object;
}

void AddGrid() {
  GameObject* canvas = GameObject::Create("Canvas");
  auto* root = canvas->AddComponent<ui::Canvas>();
  root->SetReferenceResolution({1080, 1920});
  root->SetMatchWidthOrHeight(0.5f);
  const auto panel = Sprite::Create(Texture::Create("panel", Image::Filled(16, 16, 255, 255, 255)), glm::vec4(6));
  for (int row = 0; row < kGridRows; ++row)
    for (int col = 0; col < kGridColumns; ++col) {
      const glm::vec2 min(static_cast<float>(col) / kGridColumns, static_cast<float>(row) / kGridRows);
      const glm::vec2 max(static_cast<float>(col + 1) / kGridColumns, static_cast<float>(row + 1) / kGridRows);
      GameObject* cell = AddUiObject("cell", *canvas, min, max, {-8, -8});
      auto* image = cell->AddComponent<ui::Image>();
      image->SetSprite(panel);
      image->SetType(ui::Image::Type::Sliced);
      image->SetColor({0.98f, 0.45f + 0.02f * col, 0.62f, 0.9f});
      GameObject* labelObject = AddUiObject("label", *cell, {0, 0}, {1, 1}, {0, 0});
      auto* label = labelObject->AddComponent<ui::Text>();
      label->SetFontSize(28);
      label->SetText("Lv " + std::to_string(row * kGridColumns + col + 1));
      label->SetAlignment(ui::Alignment::MiddleCenter);
      label->SetRaycastTarget(false);
    }
}

// Brackets the Render phase of every frame with two hooks, one registered before the render
// service and one after it (hooks of a phase run in registration order), so what they measure is
// exactly the building and drawing of the frame, without the updates before it.
class DrawMeter {
 public:
  explicit DrawMeter(Engine& engine) : engine_(engine) {
    ordered_ = engine.FindService<RenderService>() == nullptr;
    begin_ = engine.AddPhaseHook(FramePhase::Render, [this] {
      allocationsAtBegin_ = bench::AllocationCount();
      beganAt_ = Clock::now();
    });
    engine.Service<RenderService>();
    end_ = engine.AddPhaseHook(FramePhase::Render, [this] {
      seconds_ = std::chrono::duration<double>(Clock::now() - beganAt_).count();
      allocations_ = bench::AllocationCount() - allocationsAtBegin_;
    });
  }
  ~DrawMeter() {
    engine_.RemovePhaseHook(FramePhase::Render, begin_);
    engine_.RemovePhaseHook(FramePhase::Render, end_);
  }
  DrawMeter(const DrawMeter&) = delete;
  DrawMeter& operator=(const DrawMeter&) = delete;

  // False when the render service was there before the meter, which then cannot bracket it.
  bool Ordered() const { return ordered_; }
  double LastSeconds() const { return seconds_; }
  long LastAllocations() const { return allocations_; }

 private:
  Engine& engine_;
  bool ordered_ = false;
  EventToken begin_ = 0, end_ = 0;
  Clock::time_point beganAt_;
  long allocationsAtBegin_ = 0;
  double seconds_ = 0;
  long allocations_ = 0;
};

void SetScreen(Engine& engine, int width, int height) {
  auto facts = std::make_unique<HeadlessAppFacts>();
  facts->width = width;
  facts->height = height;
  facts->safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  engine.SetAppFacts(std::move(facts));
}

// The showcase-like scene on a manual clock, drawn by the given renderer at the given size.
struct DrawScene {
  Engine engine;
  DrawMeter meter{engine};

  DrawScene(std::unique_ptr<IRenderer> renderer, int width, int height) {
    SetScreen(engine, width, height);
    engine.Service<RenderService>().SetRenderer(std::move(renderer));
    AddCamera();
    AddToy();
    AddSparkles();
    AddGrid();
  }
  Engine& Game() { return engine; }
  const DrawMeter& Meter() const { return meter; }
};

// The largest level a base recipe makes (80 bubbles), every part in place, on the game's camera.
struct LevelDrawScene {
  std::unique_ptr<DrawMeter> meter;
  bench::BenchLevel level;

  LevelDrawScene(std::unique_ptr<IRenderer> renderer, int width, int height)
      : level(true, [this, width, height](Engine& engine) {
          SetScreen(engine, width, height);
          meter = std::make_unique<DrawMeter>(engine);
        }) {
    level.engine.Service<RenderService>().SetRenderer(std::move(renderer));
    level.ReadyToPop();
  }
  // The meter unhooks itself from the level's engine, so it goes first.
  ~LevelDrawScene() { meter.reset(); }
  LevelDrawScene(const LevelDrawScene&) = delete;
  LevelDrawScene& operator=(const LevelDrawScene&) = delete;
  Engine& Game() { return level.engine; }
  const DrawMeter& Meter() const { return *meter; }
};

// Steps the engine one frame per iteration and times only its draw; present() shows the frame
// outside the timed part. Answers the mean seconds per drawn frame.
template <class Present>
double DrawFrames(benchmark::State& state, Engine& engine, const DrawMeter& meter, Present present) {
  if (!meter.Ordered()) {
    state.SkipWithError("the render service was created before the draw meter");
    return 0;
  }
  for (int i = 0; i < kWarmUpFrames; ++i) {
    engine.Step();
    present();
  }
  double drawSeconds = 0, presentSeconds = 0;
  long allocations = 0;
  for (auto _ : state) {
    engine.Step();
    state.SetIterationTime(meter.LastSeconds());
    drawSeconds += meter.LastSeconds();
    allocations += meter.LastAllocations();
    const Clock::time_point presentFrom = Clock::now();
    present();
    presentSeconds += std::chrono::duration<double>(Clock::now() - presentFrom).count();
  }
  const double frames = std::max<double>(1, static_cast<double>(state.iterations()));
  const RenderStats& stats = engine.Service<RenderService>().Renderer().Stats();
  state.counters["allocs/iter"] = static_cast<double>(allocations) / frames;
  state.counters["present_us"] = presentSeconds / frames * 1e6;
  state.counters["ui_quads"] = static_cast<double>(stats.uiQuads);
  state.counters["ui_batches"] = static_cast<double>(stats.uiBatches);
  state.counters["particles"] = static_cast<double>(stats.billboards);
  state.counters["mesh_draws"] = static_cast<double>(stats.meshDraws);
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  return drawSeconds / frames;
}

// A hidden SDL window with the OpenGL context the window shell asks for, without vsync so that a
// swap never waits for the display. One for the whole program: benchmarks run their function
// several times, and the driver does not give back everything a context took.
class HiddenGlWindow {
 public:
  // Null, and why, when there is no display or no OpenGL 3.3 core; the answer is kept.
  static HiddenGlWindow* Shared(std::string& error) {
    static std::string failure;
    static const std::unique_ptr<HiddenGlWindow> shared = [] {
      auto window = std::unique_ptr<HiddenGlWindow>(new HiddenGlWindow());
      return window->Open(failure) ? std::move(window) : nullptr;
    }();
    error = failure;
    return shared.get();
  }
  ~HiddenGlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (started_) SDL_Quit();
  }
  HiddenGlWindow(const HiddenGlWindow&) = delete;
  HiddenGlWindow& operator=(const HiddenGlWindow&) = delete;

  void Present() { SDL_GL_SwapWindow(window_); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  static void* ProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

 private:
  HiddenGlWindow() = default;

  bool Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error, "no video: ");
    started_ = true;
    // Without a display SDL falls back to drawing nowhere; only take that when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
      error = "no display (run under xvfb-run)";
      return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("render bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) return Fail(error, "no window: ");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return Fail(error, "no OpenGL 3.3 core context: ");
    if (SDL_GL_MakeCurrent(window_, context_) != 0) return Fail(error, "the context does not take: ");
    SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    return true;
  }

  static bool Fail(std::string& error, const char* what) {
    error = std::string(what) + SDL_GetError();
    return false;
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool started_ = false;
  int width_ = 0, height_ = 0;
};

// Draws the scene by the OpenGL renderer into a hidden window (the swap is not timed); answers the
// seconds per frame, 0 when there is no such window here.
template <class SceneOf>
double DrawOnWindow(benchmark::State& state, SceneOf makeScene) {
  std::string error;
  HiddenGlWindow* window = HiddenGlWindow::Shared(error);
  std::unique_ptr<GlRenderer> renderer = window ? GlRenderer::Create(&HiddenGlWindow::ProcAddress, error) : nullptr;
  if (!renderer) {
    state.SkipWithError(((window ? "no OpenGL renderer here: " : "no OpenGL window here: ") + error).c_str());
    return 0;
  }
  state.SetLabel(renderer->DriverDescription());
  auto scene = makeScene(std::move(renderer), window->Width(), window->Height());
  return DrawFrames(state, scene->Game(), scene->Meter(), [window] { window->Present(); });
}

// Baseline: the frame built and handed to the null renderer, which only counts it.
void BM_DrawFrame_Null(benchmark::State& state) {
  DrawScene scene(std::make_unique<NullRenderer>(), kWidth, kHeight);
  g_nullSecondsPerFrame = DrawFrames(state, scene.Game(), scene.Meter(), [] {});
}

// The same frame drawn by the OpenGL renderer.
void BM_DrawFrame_OpenGL(benchmark::State& state) {
  g_glSecondsPerFrame = DrawOnWindow(state, [](std::unique_ptr<IRenderer> renderer, int width, int height) {
    return std::make_unique<DrawScene>(std::move(renderer), width, height);
  });
  if (g_nullSecondsPerFrame > 0) state.counters["x_null"] = g_glSecondsPerFrame / g_nullSecondsPerFrame;
}

// A real level's frame handed to the null renderer: what building it costs, and what it holds.
void BM_DrawFrame_Level(benchmark::State& state) {
  LevelDrawScene scene(std::make_unique<NullRenderer>(), kWidth, kHeight);
  const double seconds = DrawFrames(state, scene.Game(), scene.Meter(), [] {});
  state.counters["bubbles"] = scene.level.BubbleCount();
  if (g_nullSecondsPerFrame > 0) state.counters["x_showcase"] = seconds / g_nullSecondsPerFrame;
}

// The level drawn by the OpenGL renderer, against the showcase drawn the same way.
void BM_DrawFrame_Level_OpenGL(benchmark::State& state) {
  const double seconds = DrawOnWindow(state, [](std::unique_ptr<IRenderer> renderer, int width, int height) {
    return std::make_unique<LevelDrawScene>(std::move(renderer), width, height);
  });
  state.counters["bubbles"] = bench::BenchLevel::kBubbles;
  if (g_glSecondsPerFrame > 0 && seconds > 0) state.counters["x_showcase"] = seconds / g_glSecondsPerFrame;
}

BENCHMARK(BM_DrawFrame_Null)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFrame_OpenGL)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFrame_Level)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFrame_Level_OpenGL)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
