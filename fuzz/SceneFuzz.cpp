// A scene file: object nodes with every engine component type, loaded through the scene manager as
// the game loads its scenes, then one frame run over what was built.
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchCleanup cleanup;
  static const std::filesystem::path file = fuzz::Scratch() / "scene.json";
  static engine::Engine* const engine = [] {
    fuzz::QuietLog();
    auto* made = new engine::Engine();
    made->Assets().SetRoot(fuzz::AssetsRoot());
    // every component type of the engine, as the game registers them
    for (void (*registerTypes)() : {engine::RegisterRenderTypes, engine::RegisterPhysicsTypes, engine::RegisterAudioTypes,
                                    engine::RegisterParticleTypes, engine::RegisterAnimTypes, engine::ui::RegisterUiTypes})
      registerTypes();
    made->Scenes().RegisterFile("Fuzz", file.string());
    return made;
  }();
  fuzz::WriteFile(file, fuzz::Text(data, size));
  engine->Scenes().LoadScene("Fuzz");
  engine->Step();
  return 0;
}
