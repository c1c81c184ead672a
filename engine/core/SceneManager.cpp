/*
 * Turns registered scene names into live scenes and takes them down again. Immediate loads go
 * straight to Build, while asynchronous requests wait in a queue that Tick works through from the
 * front before reaching the same Build or Unload. An unloaded scene leaves the loaded list at
 * once, but its memory is kept until FreeUnloaded runs.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/AssetError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReader.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(kPersistentSceneName, 0)) {}

SceneManager::~SceneManager() = default;

// A name registered again replaces its earlier builder; scenes already loaded are unaffected.
void SceneManager::Register(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

void SceneManager::RegisterFile(std::string name, std::string path) {
  // The path is captured by value and the file is read on each load, so a standard exception from
  // reading it is caught in Build.
  Register(std::move(name), [path](Scene& scene) { ObjectReader::ReadSceneFile(path, scene); });
}

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  return Build(std::string(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  pending_.push_back({std::string(name), mode, false, asyncFrames_, operation});
  return operation;
}

bool SceneManager::UnloadScene(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  if (!scene) return false;
  Unload(*scene);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  if (!GetSceneByName(name)) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  // The count of 1 makes the unload happen on the first Tick that finds it at the front; the mode
  // is not used for unloads.
  pending_.push_back({std::string(name), LoadSceneMode::Additive, true, 1, operation});
  return operation;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  // Additive loads can repeat a name; the match loaded earliest wins.
  for (const auto& scene : loaded_)
    if (scene->Name() == name) return scene.get();
  return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->IsLoaded()) return false;
  active_ = scene;
  return true;
}

Scene& SceneManager::ActiveSceneOrDefault() {
  if (!active_) {
    // This scene has no builder and raises no SceneLoaded event.
    loaded_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
    active_ = loaded_.back().get();
  }
  return *active_;
}

Scene* SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= SceneCount()) return nullptr;
  return loaded_[static_cast<size_t>(index)].get();
}

void SceneManager::Tick() {
  // one operation at a time, in the order they were asked for
  if (pending_.empty()) return;
  Pending& head = pending_.front();
  --head.framesLeft;
  if (head.framesLeft > 0) {
    // With 3 frames, progress reads 0.3 after the first tick and 0.6 after the second; the third
    // does the work and completes.
    head.operation->SetProgress(0.9f * (1.0f - static_cast<float>(head.framesLeft) / asyncFrames_));
    return;
  }
  // Taken off the queue before the work starts, because builders and event handlers may queue more
  // operations or clear the queue.
  Pending done = std::move(head);
  pending_.pop_front();
  if (done.unload) {
    // Looked up again because the scene may have gone while the request waited; the operation
    // completes either way.
    if (Scene* scene = GetSceneByName(done.name)) Unload(*scene);
  } else {
    Build(done.name, done.mode);
  }
  done.operation->Complete();
}

Scene* SceneManager::Build(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    while (!loaded_.empty()) Unload(*loaded_.back());
  }
  loaded_.push_back(std::make_unique<Scene>(name, nextHandle_++));
  Scene* scene = loaded_.back().get();
  if (mode == LoadSceneMode::Single || !active_) active_ = scene;
  engine_.BeginConstruction();
  try {
    // The lookup needs no check: both ways in tested IsRegistered, and builders are never removed.
    builders_.find(name)->second(*scene);
  } catch (const AssetError& error) {
    // A failed scene stays loaded with whatever was built, and SceneLoaded is still raised; the
    // error text tells it apart.
    scene->loadError_ = error.what();
    Log::Error("scene '" + name + "': " + error.what());
  } catch (const std::exception& error) {
    scene->loadError_ = error.what();
    Log::Error("scene '" + name + "' failed to build: " + error.what());
  }
  engine_.EndConstruction();
  sceneLoaded_.Raise(*scene, mode);
  return scene;
}

void SceneManager::Unload(Scene& scene) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == loaded_.end()) return;
  std::unique_ptr<Scene> owned = std::move(*it);
  // Leaves the list before its objects are destroyed, so code run by DestroyNow can't find it by
  // name or unload it twice.
  loaded_.erase(it);
  owned->loaded_ = false;
  for (size_t i = 0; i < owned->roots_.size(); ++i) owned->roots_[i]->DestroyNow();
  if (active_ == owned.get()) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
  const std::string name = owned->Name();
  // the memory goes at the end of the frame: a component of this scene may be running right now
  unloaded_.push_back(std::move(owned));
  sceneUnloaded_.Raise(name);
}

void SceneManager::UnloadAllNow() {
  // Dropped first so that no queued load can bring a scene back after the teardown.
  pending_.clear();
  while (!loaded_.empty()) Unload(*loaded_.back());
  for (size_t i = 0; i < persistent_->roots_.size(); ++i) persistent_->roots_[i]->DestroyNow();
  FreeUnloaded();
  persistent_->roots_.clear();
}

void SceneManager::FreeUnloaded() { unloaded_.clear(); }

}  // namespace engine
