/*
 * Sets up the showcase scene and loads it. The component types and the button's operation are
 * registered before the load, because the scene file refers to them by name while it is being
 * read.
 */
#include "app/Showcase.h"

#include "app/GameRunner.h"
#include "app/ShowcasePop.h"
#include "app/ShowcaseToy.h"
#include "app/Spinner.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace app {

void Showcase::Build(engine::Engine& engine) {
  GameRunner::RegisterEngineTypes();
  engine::TypeRegistry::RegisterComponent<ShowcaseToy>("ShowcaseToy");
  engine::TypeRegistry::RegisterComponent<Spinner>("Spinner");
  engine::TypeRegistry::RegisterComponent<ShowcasePop>("ShowcasePop");
  ShowcasePop::RegisterOperations();
  engine.Scenes().RegisterFile("Showcase", (engine.Assets().Root() / "Scenes" / "Showcase.json").string());
  engine.Scenes().LoadScene("Showcase");
}

}  // namespace app
