#include "app/GameRunner.h"

#include <cstdio>

#include "app/Showcase.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessShell.h"
#include "engine/platform/SdlShell.h"

namespace app {
namespace {
constexpr int kBotIdleFrames = 20;
}  // namespace

engine::ShellConfig GameRunner::MakeShellConfig(const AppOptions& options) {
  engine::ShellConfig config;
  config.width = options.width;
  config.height = options.height;
  config.fullscreen = options.fullscreen;
  config.openGlEs = options.openGlEs;
  config.multisampling = options.multisampling;
  // Pictures are for looking at: they get smooth edges even where a player would not.
  const bool picture = !options.screenshot.empty() || !options.storeScreenshots.empty();
  if (picture && config.multisampling == engine::Multisampling::Auto) config.multisampling = engine::Multisampling::On;
  if (options.safeArea) {
    const SafeAreaInsets& in = *options.safeArea;
    config.safeAreaInsets = engine::ScreenInsets{in.left, in.top, in.right, in.bottom};
  }
  config.dataDir = options.dataDir;
  config.offline = options.offline;
  // A headless run asked for a picture draws it offscreen.
  config.drawOffscreen = options.headless && (!options.screenshot.empty() || !options.storeScreenshots.empty());
  // Nothing is drawn into nothing: a headless run without a picture builds no frames.
  config.buildFrames = !options.headless || config.drawOffscreen;
  // The bot's runs take long frames while the game only waits; a run of counted frames or with a
  // picture keeps device frames.
  if (options.headless && options.autoplayLevels && !options.deviceFrames && !options.frames && !config.drawOffscreen)
    config.idleFrames = kBotIdleFrames;
  return config;
}

std::unique_ptr<engine::AppShell> GameRunner::MakeShell(const AppOptions& options) {
  if (options.headless) return std::make_unique<engine::HeadlessShell>();
  return std::make_unique<engine::SdlShell>();
}

void GameRunner::RegisterEngineTypes() {
  engine::RegisterRenderTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterAudioTypes();
  engine::RegisterParticleTypes();
  engine::RegisterAnimTypes();
  engine::ui::RegisterUiTypes();
}

int GameRunner::Run(const AppOptions& options) {
  engine::Log::SetMinLevel(options.logLevel);
  RegisterEngineTypes();
  std::unique_ptr<engine::AppShell> shell = MakeShell(options);
  std::string error;
  if (!shell->Open(MakeShellConfig(options), error)) {
    std::fprintf(stderr, "pop-puzzle: %s\n", error.c_str());
    return 1;
  }
  engine::Engine& engine = shell->GetEngine();
  if (options.seed) engine.GetRandom().Seed(*options.seed);
  if (options.showcase) Showcase::Build(engine);
  return shell->Run({options.frames, options.screenshot, options.screenshotAt});
}

}  // namespace app
