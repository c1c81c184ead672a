#pragma once
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/ui/EventSystem.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUIInstaller.h"
#include "ui_framework/GameUiManager.h"

namespace screens_test {

// The panels' world as the game sets it up: an event system that reads the test's pointer (a press or
// a release lasts one frame), the panel manager from the container, and the shipped panel scenes.
inline engine::ui::EventSystem* AddEventSystem(engine::ui::PointerSample& pointer) {
  auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  events->SetPointerSource([&pointer] {
    engine::ui::PointerSample now = pointer;
    pointer.down = pointer.up = false;
    return now;
  });
  return events;
}

inline GameUiManager* InstallPanelManager(engine::Engine& engine) {
  GameUIInstaller installer;
  engine.Service<engine::di::Container>().Install(installer);
  return engine.Service<engine::di::Container>().Resolve<GameUiManager>();
}

inline void RegisterPanelScene(engine::Engine& engine, const std::string& name) {
  engine.Scenes().RegisterFile(name, (engine.Assets().Root() / "Panels" / (name + ".json")).string());
}

inline void RegisterPanelScenes(engine::Engine& engine) {
  for (const std::string& name : GameScenes::cachedSceneNames) RegisterPanelScene(engine, name);
}

}  // namespace screens_test
