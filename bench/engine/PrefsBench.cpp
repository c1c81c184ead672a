/*
 * Compares two ways of saving 100 integers: through PlayerPrefs with one engine step per round,
 * and straight into a PrefsStore with a commit after every write. Each benchmark works in its own
 * scratch folder and counts writes as items, so the two rates compare directly.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsService.h"
#include "engine/prefs/PrefsStore.h"

namespace {

constexpr int kWrites = 100;

// A fresh folder for the store of one benchmark, removed afterwards.
class ScratchFolder {
 public:
  // The process id keeps simultaneous runs apart; leftovers under the same name are cleared first,
  // so the store starts empty.
  explicit ScratchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
  }
  ~ScratchFolder() {
    // The overload taking an error code reports a failed removal instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kWrites; ++i) keys.push_back("bench_key_" + std::to_string(i));
  return keys;
}

// 100 writes in one frame; the frame's end commits them in one transaction.
void BM_PrefsCommit100(benchmark::State& state) {
  // Declared before the engine, so it is destroyed after it and the folder outlives the engine
  // using it.
  ScratchFolder folder("pop-bench-prefs-frame");
  engine::Engine engine;
  engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::Open(folder.Path())));
  const std::vector<std::string> keys = Keys();
  int round = 0;
  for (auto _ : state) {
    // A new value each round, so no write repeats what the key already holds.
    ++round;
    for (const std::string& key : keys) engine::PlayerPrefs::SetInt(key, round);
    engine.Step();
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_PrefsCommit100)->Unit(benchmark::kMicrosecond);

// Baseline: the same 100 writes, each committed on its own.
void BM_PrefsCommitEach100(benchmark::State& state) {
  ScratchFolder folder("pop-bench-prefs-each");
  engine::PrefsStore store = engine::PrefsStore::Open(folder.Path());
  // Built ahead of the loop to keep string building out of the timing.
  const std::vector<std::string> keys = Keys();
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (const std::string& key : keys) {
      store.SetInt(key, round);
      store.Commit();
    }
  }
  state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_PrefsCommitEach100)->Unit(benchmark::kMicrosecond);

}  // namespace
