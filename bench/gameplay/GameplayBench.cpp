#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/gameplay/BenchLevel.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/LevelController.h"
#include "gameplay/PopItItem.h"

// Each benchmark comes with its baseline in the same run:
//   BM_SwipeFrame / BM_IdleFrame       a frame of swiping over the toy against a frame of the same toy untouched
//   BM_PointerRay / BM_PointerRayEmpty the controller's pointer ray into a level against a scene of one box
//   BM_GenerateLevel / BM_GenerateSample  an authored recipe level against the small sample toy
// The level is bench::BenchLevel's: the largest toy a base level may hold (80 bubbles).
namespace {

using Scene = bench::BenchLevel;

void BM_IdleFrame(benchmark::State& state) {
  Scene scene(true);
  scene.ReadyToPop();
  for (auto _ : state) scene.engine.Step();
}
BENCHMARK(BM_IdleFrame);

void BM_SwipeFrame(benchmark::State& state) {
  Scene scene(true);
  scene.ReadyToPop();
  const std::vector<glm::vec2> points = scene.BubblePoints();
  engine::Input::Injector().PointerDown(points.front());
  scene.engine.Step();
  size_t next = 0;
  for (auto _ : state) {
    if (next == points.size()) {
      state.PauseTiming();
      scene.ReArm();
      next = 0;
      state.ResumeTiming();
    }
    engine::Input::Injector().PointerMove(points[next++]);
    scene.engine.Step();
  }
  state.counters["bubbles"] = static_cast<double>(points.size());
}
BENCHMARK(BM_SwipeFrame);

void BM_PointerRayEmpty(benchmark::State& state) {
  Scene scene(true);
  scene.engine.Step();
  const glm::vec2 at(270, 480);
  engine::RaycastHit hit;
  for (auto _ : state) benchmark::DoNotOptimize(engine::Physics::Raycast(scene.camera->ScreenPointToRay(at), hit));
}
BENCHMARK(BM_PointerRayEmpty);

// The ray the controller casts for popping: through the pointer, then the bubble on the hit object.
void BM_PointerRay(benchmark::State& state) {
  Scene scene(true);
  scene.ReadyToPop();
  const std::vector<glm::vec2> points = scene.BubblePoints();
  engine::RaycastHit hit;
  size_t next = 0;
  for (auto _ : state) {
    const bool found = engine::Physics::Raycast(scene.camera->ScreenPointToRay(points[next]), hit);
    benchmark::DoNotOptimize(found && hit.GetCollider()->GetGameObject().GetComponent<PopItItem>());
    next = (next + 1) % points.size();
  }
}
BENCHMARK(BM_PointerRay);

void Generate(benchmark::State& state, bool authored) {
  Scene scene(authored);
  for (auto _ : state) {
    scene.manager->GenerateLevel();
    scene.engine.Step();  // the level it replaced is destroyed at the end of the frame
  }
}
void BM_GenerateSample(benchmark::State& state) { Generate(state, false); }
void BM_GenerateLevel(benchmark::State& state) { Generate(state, true); }
BENCHMARK(BM_GenerateSample);
BENCHMARK(BM_GenerateLevel);

}  // namespace

BENCHMARK_MAIN();
