// A scene file: object nodes with every component type of the engine and the game, loaded through
// the scene manager as the game loads its scenes and panels, then one frame run over what was built.
#include "app/GameRunner.h"
#include "app/GameStartup.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchCleanup cleanup;
  static const std::filesystem::path file = fuzz::Scratch() / "scene.json";
  static engine::Engine* const engine = [] {
    fuzz::QuietLog();
    auto* made = new engine::Engine();
    made->Assets().SetRoot(fuzz::AssetsRoot());
    app::GameRunner::RegisterEngineTypes();
    app::GameStartup::RegisterGameTypes();
    app::GameStartup::InstallServices(*made);
    made->Scenes().RegisterFile("Fuzz", file.string());
    return made;
  }();
  fuzz::WriteFile(file, fuzz::Text(data, size));
  engine->Scenes().LoadScene("Fuzz");
  engine->Step();
  return 0;
}
