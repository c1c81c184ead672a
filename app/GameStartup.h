#pragma once
#include <functional>
#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace app {

// The start of the game itself: every authored type the game's files may name, the shared
// services in the container, and the scenes of a run, each a file under assets/: "Loading", whose
// bar waits for the publisher SDK and then brings in "Game", and the sixteen panels.
class GameStartup {
 public:
  static constexpr const char* kLoadingScene = "Loading";
  static constexpr const char* kGameScene = "Game";

  static void RegisterGameTypes();
  // The panel manager, the effect registry, the collect-flight pool and the level flow's
  // progression side, once for the run.
  static void InstallServices(engine::Engine& engine);
  // onGameLoaded runs each time the game scene is loaded, once its objects are awake.
  static void RegisterScenes(engine::Engine& engine, std::function<void()> onGameLoaded);
  static std::string SceneFile(const std::string& folder, const std::string& name);
};

}  // namespace app
