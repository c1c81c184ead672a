#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/AppFacts.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTypes.h"
#include "screens/ScreensTypes.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUIInstaller.h"
#include "ui_framework/GameUiManager.h"

// Each benchmark comes with its baseline in the same run:
//   BM_ShowPanel  a panel scene from the show request to its first frame on screen (its file read,
//                 built, initialised, shown); counters: frames from the request to the shown frame
//   BM_UiFrame    a frame with the heads-up panel and one open panel, against
//   BM_IdleFrame  a frame of the same engine with no panel
namespace {

struct Ui {
  engine::Engine engine;
  GameUiManager* ui = nullptr;

  explicit Ui(int asyncFrames = 1) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->width = 1080;
    facts->height = 1920;
    facts->safeArea = {0, 0, 1080, 1920};
    engine.SetAppFacts(std::move(facts));
    engine.Scenes().SetAsyncFrames(asyncFrames);
    engine::ui::RegisterUiTypes();
    RegisterScreensTypes();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameUIInstaller installer;
    engine.Service<engine::di::Container>().Install(installer);
    ui = engine.Service<engine::di::Container>().Resolve<GameUiManager>();
    for (const std::string& name : GameScenes::cachedSceneNames)
      engine.Scenes().RegisterFile(name, (engine.Assets().Root() / "Panels" / (name + ".json")).string());
  }
  // Frames until the panel is shown, the shown frame included.
  int ShowAndCount(const std::string& name) {
    ui->ShowUiPanel(name, false);
    int frames = 0;
    while (!ui->IsOpened(name) && frames < 600) engine.Step(), ++frames;
    engine.Step();  // the first frame that draws it
    return frames + 1;
  }
  void Settle() { engine.StepUntil([this] { return !ui->IsInAnimation(); }, 2); }
};

void BM_ShowPanel(benchmark::State& state) {
  Ui scene;
  int frames = 0;
  for (auto _ : state) {
    frames = scene.ShowAndCount(GameScenes::SettingsPanel);
    state.PauseTiming();
    scene.Settle();
    scene.ui->HidePanel(GameScenes::SettingsPanel);
    scene.engine.StepUntil([&] { return !scene.ui->IsInited(GameScenes::SettingsPanel); }, 2);
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ShowPanel)->Unit(benchmark::kMillisecond);

void BM_UiFrame(benchmark::State& state) {
  Ui scene;
  scene.ShowAndCount(GameScenes::GamePanel);
  scene.ShowAndCount(GameScenes::SettingsPanel);
  scene.Settle();
  for (auto _ : state) scene.engine.Step();
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
  Ui scene;
  for (auto _ : state) scene.engine.Step();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
