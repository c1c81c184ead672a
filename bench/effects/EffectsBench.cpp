#include <benchmark/benchmark.h>

#include <memory>

#include "bench/engine/AllocationCounter.h"
#include "effects/CollectConfig.h"
#include "effects/CollectController.h"
#include "effects/EffectManager.h"
#include "effects/EffectPlayer.h"
#include "effects/Effects.h"
#include "effects/EffectsTypes.h"
#include "effects/PoolCollectElements.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"

// Each benchmark comes with its baseline in the same run:
//   BM_EffectFrame  a frame with 10 crystals in flight (the shipped crystal, sparkle trail and all)
//                   and the shipped confetti bursting, against
//   BM_IdleFrame    a frame of the same engine with the same effects waiting in their pools
// Counter "allocs": allocations per frame once the pools are warm (the confetti's restart and the
// flights' start fall outside the timed frames).
namespace {

using namespace Vantorel::Core::Effects;
using namespace Vantorel::Core::Effects::CollectEffect;

struct Scene {
  engine::Engine engine;
  Effects* registry = nullptr;
  CollectController* controller = nullptr;
  engine::GameObject* from = nullptr;
  engine::GameObject* to = nullptr;
  CollectConfig* endless = nullptr;

  Scene() {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::RegisterRenderTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterParticleTypes();
    RegisterEffectsTypes();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    registry = engine::Instantiate<Effects>(*engine::Resources::Load<engine::ObjectTemplate>("Effects/Effects"));
    controller = engine::Instantiate<CollectController>(*engine::Resources::Load<engine::ObjectTemplate>("Effects/CollectPool"));
    from = engine::GameObject::Create("From");
    from->GetTransform().SetPosition({-1, -2, 0});
    to = engine::GameObject::Create("To");
    to->GetTransform().SetPosition({2, 4, 0});
    endless = engine.Assets().Add("Bench/Endless", std::make_unique<CollectConfig>());
    endless->m_delayTime = {1e6f, 1e6f};
    endless->m_delayStartTime = {0, 0};
    registry->Init();
  }
  EffectPlayer* Confetti() { return registry->PlayEffect("Confetti", nullptr, glm::vec3(0, -4, -1), glm::quat(0, 0, 0, 0)); }
  void Fly(int count) {
    for (int i = 0; i < count; ++i)
      controller->ResourceFlight(CollectTypeFly::WorldToWorld, from->GetTransform(), to->GetTransform(), 1, endless,
                                 nullptr, [](float) {});
  }
};

// Runs the timed frames, restarting the confetti off the clock whenever its burst is over.
void Frames(benchmark::State& state, Scene& scene, bool effects) {
  EffectPlayer* confetti = effects ? scene.Confetti() : nullptr;
  for (int i = 0; i < 120; ++i) scene.engine.Step();  // warm: every pool and particle list at size
  long allocations = 0;
  for (auto _ : state) {
    if (confetti && !confetti->IsPlaying()) {
      state.PauseTiming();
      confetti = scene.Confetti();
      state.ResumeTiming();
    }
    const long before = bench::AllocationCount();
    scene.engine.Step();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_EffectFrame(benchmark::State& state) {
  Scene scene;
  scene.Fly(10);
  Frames(state, scene, true);
  state.counters["flying"] = scene.controller->ItemsInFlight();
}
BENCHMARK(BM_EffectFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
  Scene scene;
  Frames(state, scene, false);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
