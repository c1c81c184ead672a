#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <tweeny/tweeny.h>

#include "bench/engine/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kFloatTweens = 10'000;
constexpr float kFrame = 1.0f / 60;
// Long enough that no tween of either library reaches its end while the benchmark runs.
constexpr float kLongSeconds = 3'600'000.f;
constexpr unsigned kLongMilliseconds = 3'600'000'000u;
constexpr int kFrameMilliseconds = 16;

// Allocations per iteration, measured over the timed loop.
class AllocationsPerIteration {
 public:
  explicit AllocationsPerIteration(benchmark::State& state) : state_(state), start_(bench::AllocationCount()) {}
  ~AllocationsPerIteration() {
    const double iterations = static_cast<double>(state_.iterations());
    state_.counters["allocs/iter"] = iterations > 0 ? (bench::AllocationCount() - start_) / iterations : 0;
  }

 private:
  benchmark::State& state_;
  long start_;
};

// One step of 10,000 float tweens with out-quad ease, each writing its value to a float of its own.
void BM_TweenFloat_Ours(benchmark::State& state) {
  engine::Engine engine;
  std::vector<float> values(kFloatTweens, 0.f);
  for (float& value : values)
    engine::Tweens::To([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, kLongSeconds)
        .SetEase(engine::Ease::OutQuad);
  engine::TweenManager& manager = engine::Tweens::Manager();
  manager.Update(kFrame, kFrame);  // every tween has started
  {
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
      manager.Update(kFrame, kFrame);
      benchmark::DoNotOptimize(values.data());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * kFloatTweens);
}
BENCHMARK(BM_TweenFloat_Ours);

// The same work with tweeny: step each tween and store its value.
void BM_TweenFloat_Tweeny(benchmark::State& state) {
  std::vector<float> values(kFloatTweens, 0.f);
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kFloatTweens);
  for (int i = 0; i < kFloatTweens; ++i)
    tweens.push_back(tweeny::from(0.f).to(1.f).during(kLongMilliseconds).via(tweeny::easing::quadraticOut));
  {
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
      for (int i = 0; i < kFloatTweens; ++i) values[i] = tweens[i].step(kFrameMilliseconds);
      benchmark::DoNotOptimize(values.data());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * kFloatTweens);
}
BENCHMARK(BM_TweenFloat_Tweeny);

// Making 10,000 float tweens (the same as the step benchmarks make), counted once the manager and
// its memory are warm: the tweens of the previous round are gone, outside the timed part.
void BM_TweenCreate_Ours(benchmark::State& state) {
  engine::Engine engine;
  std::vector<float> values(kFloatTweens, 0.f);
  engine::TweenManager& manager = engine::Tweens::Manager();
  const auto makeAll = [&values] {
    for (float& value : values)
      engine::Tweens::To([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, kLongSeconds)
          .SetEase(engine::Ease::OutQuad);
  };
  const auto dropAll = [&manager] {
    manager.KillAll(false);
    manager.Update(0, 0);  // killed tweens leave at the end of an update
  };
  makeAll();
  dropAll();
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::AllocationCount();
    makeAll();
    allocations += bench::AllocationCount() - before;
    state.PauseTiming();
    dropAll();
    state.ResumeTiming();
  }
  state.counters["allocs/tween"] = static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kFloatTweens);
  state.SetItemsProcessed(state.iterations() * kFloatTweens);
}
BENCHMARK(BM_TweenCreate_Ours);

void BM_TweenCreate_Tweeny(benchmark::State& state) {
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kFloatTweens);
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::AllocationCount();
    for (int i = 0; i < kFloatTweens; ++i)
      tweens.push_back(tweeny::from(0.f).to(1.f).during(kLongMilliseconds).via(tweeny::easing::quadraticOut));
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(tweens.data());
    state.PauseTiming();
    tweens.clear();
    state.ResumeTiming();
  }
  state.counters["allocs/tween"] = static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kFloatTweens);
  state.SetItemsProcessed(state.iterations() * kFloatTweens);
}
BENCHMARK(BM_TweenCreate_Tweeny);

// One whole engine frame of a scene of 1,000 objects, each with a running move.
void BM_Frame1000Objects(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < 1000; ++i) {
    engine::Transform& t = engine::GameObject::Create("object" + std::to_string(i))->GetTransform();
    engine::Tweens::LocalMove(t, {1, 2, 3}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine.Step(kFrame);
  {
    AllocationsPerIteration allocations(state);
    for (auto _ : state) engine.Step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000Objects);

}  // namespace
