#pragma once
#include <functional>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

// The start of the game itself: every authored type the game's files may name, and the two scenes
// of a run: "Loading", whose bar waits for the publisher SDK and then brings in "Game".
class GameStartup {
 public:
  static constexpr const char* kLoadingScene = "Loading";
  static constexpr const char* kGameScene = "Game";

  static void RegisterGameTypes();
  // buildGame puts the game scene's objects in place; onGameLoaded runs once they are awake.
  static void RegisterScenes(engine::Engine& engine, std::function<void()> buildGame,
                             std::function<void()> onGameLoaded);

 private:
  static void BuildLoadingScene();
};

}  // namespace app
