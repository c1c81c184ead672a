#include <benchmark/benchmark.h>

#include <functional>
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
#include "engine/physics/TriangleBvh.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelRecipeTemplate.h"
#include "gameplay/PopItItem.h"

// Each benchmark comes with its baseline in the same run:
//   BM_SwipeFrame / BM_IdleFrame       a frame of swiping over the toy against a frame of the same toy untouched
//   BM_PointerRay / BM_PointerRayEmpty the controller's pointer ray into a level against a scene of one box
//   BM_GenerateLevel / BM_GenerateSample  an authored recipe level against the small sample toy
//   BM_PieceTrees / BM_PieceBoxes      the ray trees of the level's pieces against one pass over their corners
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

// The pieces' collider meshes, as a level built from the template rays them.
void PieceMeshes(benchmark::State& state, const std::function<void(const engine::MeshData&)>& work) {
  Scene scene(true);
  const auto* level = dynamic_cast<const LevelRecipeTemplate*>(scene.level);
  if (!level) {
    state.SkipWithError("the bench level is not a recipe");
    return;
  }
  level->PrepareGeometry();
  const auto& meshes = level->Blueprint()->partColliders;
  size_t triangles = 0;
  for (const auto& mesh : meshes) triangles += mesh->TriangleCount();
  for (auto _ : state)
    for (const auto& mesh : meshes) work(*mesh);
  state.counters["triangles"] = static_cast<double>(triangles);
}
void BM_PieceBoxes(benchmark::State& state) {
  PieceMeshes(state, [](const engine::MeshData& mesh) {
    engine::Bounds box;
    for (std::uint32_t index : mesh.indices) box.Encapsulate(mesh.vertices[index]);
    benchmark::DoNotOptimize(box);
  });
}
void BM_PieceTrees(benchmark::State& state) {
  PieceMeshes(state, [](const engine::MeshData& mesh) {
    const engine::TriangleBvh tree(mesh);
    benchmark::DoNotOptimize(tree.RootBounds());
  });
}
BENCHMARK(BM_PieceBoxes);
BENCHMARK(BM_PieceTrees);

}  // namespace

BENCHMARK_MAIN();
