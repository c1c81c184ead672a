/*
 * Times single pointer rays through Physics::Raycast, against one box and then against 100 mesh
 * pieces with 80 boxes at three triangle densities. Each benchmark builds a Level, which fills its
 * own engine with objects and draws a list of screen points. CastRays then fires one ray per
 * iteration from that list and reports the share that hit, so scene building stays out of the
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace {

using namespace engine;

constexpr int kPointCount = 1024;

// A bumpy unit plate of 2·n² triangles, the size of one piece of a toy.
std::shared_ptr<const MeshData> Plate(int n) {
  auto mesh = std::make_shared<MeshData>();
  // n must be at least 1, since the step divides by it; n cells need n + 1 vertices along each
  // side.
  const float step = 1.0f / static_cast<float>(n);
  for (int y = 0; y <= n; ++y)
    for (int x = 0; x <= n; ++x)
      mesh->vertices.emplace_back(x * step - 0.5f, y * step - 0.5f, 0.05f * std::sin(x * 1.3f) * std::cos(y * 0.9f));
  // Vertices lie row by row, n + 1 to a row: with n = 10, at(3, 2) is 2 * 11 + 3 = 25.
  const auto at = [n](int x, int y) { return static_cast<std::uint32_t>(y * (n + 1) + x); };
  // Both triangles of a cell share one diagonal and wind the same way, so the whole plate faces
  // one side.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      mesh->indices.insert(mesh->indices.end(),
                           {at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)});
  return mesh;
}

// A level-sized scene: parts with one mesh piece each and bubble boxes, seen by a camera 20 units back.
struct Level {
  Engine engine;
  Camera* camera = nullptr;
  std::vector<glm::vec2> points;

  Level(int pieces, int bubbles, int plateDivisions) {
    GameObject* eye = GameObject::Create("camera");
    eye->GetTransform().SetPosition({0, 0, -20});
    camera = eye->AddComponent<Camera>();
    // The fixed seed repeats the same layout and points on every run, which keeps timings
    // comparable.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> spread(-6, 6), angle(0, 360);
    const auto plate = Plate(plateDivisions);
    for (int i = 0; i < pieces; ++i) {
      GameObject* part = GameObject::Create("part");
      part->GetTransform().SetPosition({spread(random), spread(random) * 1.5f, 0});
      GameObject* piece = GameObject::Create("piece", &part->GetTransform());
      piece->GetTransform().SetLocalEulerAngles({0, 0, angle(random)});
      piece->GetTransform().SetLocalScale(glm::vec3(1.5f));
      piece->AddComponent<MeshCollider>()->SetSharedMesh(plate);
    }
    for (int i = 0; i < bubbles; ++i) {
      GameObject* bubble = GameObject::Create("bubble");
      // Slightly nearer the camera than the pieces, which sit at z = 0.
      bubble->GetTransform().SetPosition({spread(random), spread(random) * 1.5f, -0.1f});
      bubble->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.3f));
    }
    std::uniform_real_distribution<float> across(0, 1080), up(0, 1920);
    for (int i = 0; i < kPointCount; ++i) points.emplace_back(across(random), up(random));
  }

  void CastRays(benchmark::State& state) {
    size_t next = 0, hits = 0;
    for (auto _ : state) {
      RaycastHit hit;
      // The index wraps after 1024 rays, so any number of iterations reuses the points drawn
      // beforehand.
      hits += Physics::Raycast(camera->ScreenPointToRay(points[next++ % kPointCount]), hit);
    }
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(state.iterations());
  }
};

// Baseline: one pointer ray against a scene of a single box.
void BM_Raycast_OneBox(benchmark::State& state) { Level(0, 1, 1).CastRays(state); }

// A pointer ray through 100 mesh pieces and 80 bubble boxes; the argument sets the triangles per piece.
void BM_Raycast_Level(benchmark::State& state) {
  const int divisions = static_cast<int>(state.range(0));
  Level level(100, 80, divisions);
  level.CastRays(state);
  // Two triangles per cell: 64 divisions give 8192 per piece.
  state.counters["tris/piece"] = 2.0 * divisions * divisions;
}

BENCHMARK(BM_Raycast_OneBox);
BENCHMARK(BM_Raycast_Level)->Arg(10)->Arg(32)->Arg(64);

}  // namespace
