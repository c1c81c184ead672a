#pragma once
#include <any>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/ui/EventSystem.h"
#include "ui_framework/UiManager.h"

// The game's one panel manager: it remembers the current and the last closed panel, tells who
// listens when a panel closes, carries one value from panel to panel, and keeps UI touches off
// while a shown panel animates.
class GameUiManager : public Vantorel::Core::Ui::UiManager,
                      public engine::di::IInitializable,
                      public engine::di::ITickable {
 public:
  // Raised by every HidePanel call, after the bookkeeping, with the panel's name.
  engine::Event<const std::string&> OnPanelClose;

  void ShowUiPanel(const std::string& panelName, bool unloadCurrentOtherPanels) override;
  void HidePanel(const std::string& panelName) override;

  bool IsOpened(const std::string& sceneName) const { return IsShowed(sceneName); }
  bool IsInAnimation() const;
  const std::string& CurrentPanel() const { return m_currentPanel; }
  const std::string& LastPanel() const { return m_lastPanel; }
  // The hand-over slot between panels; the reader that consumes a value empties it.
  std::any& Data() { return data; }
  void SetData(std::any value) { data = std::move(value); }

  void Initialize() override;
  void Tick() override;

 private:
  std::string m_currentPanel;
  std::string m_lastPanel;
  std::any data;
  engine::Ref<engine::ui::EventSystem> eventSystem;
};
