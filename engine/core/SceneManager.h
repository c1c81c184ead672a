#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;

enum class LoadSceneMode { Single, Additive };

// Builds a scene's objects; runs inside a construction scope, so hooks run after it returns.
using SceneBuilder = std::function<void(Scene&)>;

// Scenes by name: single loads replace every loaded scene (except the persistent one), additive
// loads add to them. Asynchronous loads take a few frames and report progress.
class SceneManager {
 public:
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(std::string name, SceneBuilder builder);
  // A scene definition in JSON, read when the scene is loaded.
  void RegisterFile(std::string name, std::string path);
  bool IsRegistered(std::string_view name) const;

  // Loads now; null (and an error in the log) when no scene has that name.
  Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  bool UnloadScene(std::string_view name);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  Scene* GetSceneByName(std::string_view name) const;
  Scene* ActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene& ActiveSceneOrDefault();
  Scene& PersistentScene() { return *persistent_; }
  int SceneCount() const { return static_cast<int>(loaded_.size()); }  // the persistent scene not counted
  Scene* GetSceneAt(int index) const;
  const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return loaded_; }
  // How many frames an asynchronous load or unload takes (at least 1).
  void SetAsyncFrames(int frames) { asyncFrames_ = frames < 1 ? 1 : frames; }

  Event<Scene&, LoadSceneMode>& SceneLoaded() { return sceneLoaded_; }
  Event<const std::string&>& SceneUnloaded() { return sceneUnloaded_; }

  // Engine side.
  void Tick();
  void UnloadAllNow();
  void FreeUnloaded();

 private:
  struct Pending {
    std::string name;
    LoadSceneMode mode;
    bool unload;
    int framesLeft;
    std::shared_ptr<AsyncOperation> operation;
  };
  Scene* Build(const std::string& name, LoadSceneMode mode);
  void Unload(Scene& scene);

  Engine& engine_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::vector<std::unique_ptr<Scene>> unloaded_;  // freed at the end of the frame
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::deque<Pending> pending_;
  int asyncFrames_ = 3;
  int nextHandle_ = 1;
  Event<Scene&, LoadSceneMode> sceneLoaded_;
  Event<const std::string&> sceneUnloaded_;
};

}  // namespace engine
