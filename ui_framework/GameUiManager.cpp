#include "ui_framework/GameUiManager.h"

#include "engine/core/Log.h"
#include "ui_framework/GameScenes.h"

void GameUiManager::ShowUiPanel(const std::string& panelName, bool unloadCurrentOtherPanels) {
  UiManager::ShowUiPanel(panelName, unloadCurrentOtherPanels);
  m_currentPanel = panelName;
}

void GameUiManager::HidePanel(const std::string& panelName) {
  UiManager::HidePanel(panelName);
  const auto shown = ShownPanels();
  if (!shown.empty()) m_currentPanel = shown.front().first;
  // closing the settings over a collection keeps the collection as the panel to go back to
  const bool keepLast = panelName == GameScenes::SettingsPanel &&
                        (m_lastPanel == GameScenes::SimpleCollectionPanel ||
                         m_lastPanel == GameScenes::ProgressWithRanksAndSimplesPanel);
  if (!keepLast) m_lastPanel = panelName;
  OnPanelClose.Raise(panelName);
}

bool GameUiManager::IsInAnimation() const {
  for (const auto& [name, panel] : ShownPanels())
    if (panel && panel->IsInAnimation()) return true;
  return false;
}

void GameUiManager::Initialize() { eventSystem = engine::ui::EventSystem::Current(); }

void GameUiManager::Tick() {
  // the dispatcher belongs to a scene: after a scene change the new scene's one is taken
  if (!eventSystem) eventSystem = engine::ui::EventSystem::Current();
  engine::ui::EventSystem* events = eventSystem.Get();
  if (!events) {
    engine::Log::Error("No EventSystem");
    return;
  }
  events->SetEnabled(!IsInAnimation());
}
