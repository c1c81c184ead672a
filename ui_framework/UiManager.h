#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "ui_framework/AsyncLoadingSceneUi.h"
#include "ui_framework/UiPanelBase.h"

namespace Vantorel::Core::Ui {

// Panels by name: each panel lives in a scene of the same name, loaded additively when the panel is
// first shown and unloaded once it has been hidden. Several panels may be shown at once; the one
// shown last is the current panel (UiPanelType).
class UiManager {
 public:
  UiManager();
  virtual ~UiManager();
  UiManager(const UiManager&) = delete;
  UiManager& operator=(const UiManager&) = delete;

  virtual void HidePanel(const std::string& hidePanelType);
  virtual void ReloadPanel(const std::string& uiPanelType, bool unloadCurrentOtherPanels);
  // Starts the show and returns at its first wait (while the panel's scene loads).
  virtual void ShowUiPanel(const std::string& uiPanelType, bool unloadCurrentOtherPanels);
  virtual void InitPanel(const std::string& uiPanelType);

  void DeInitAsyncBasePanel(const std::string& uiPanelType, std::function<void(const std::string&)> callback);

  const std::string& UiPanelType() const { return m_uiPanelType; }
  // The shown panels in the order they were shown.
  std::vector<std::pair<std::string, UiPanelBase*>> ShownPanels() const;
  UiPanelBase* FindInitedUiPanel(const std::string& name) const;
  bool IsInited(const std::string& name) const { return m_initedPanels.count(name) > 0; }
  bool IsShowed(const std::string& name) const;
  bool IsLoading(const std::string& name) const { return m_loadingUi.count(name) > 0; }
  bool IsHiding(const std::string& name) const { return m_panelsToHide.count(name) > 0; }
  bool IsMarkedForUnload(const std::string& name) const { return m_targetUnloadPanels.count(name) > 0; }

  // How long a hide may wait for its animations before the wait is reported (once per hide).
  static constexpr int kHideReportMs = 10000;

 private:
  engine::Task<> ShowUiPanelAsync(std::string name, bool unloadCurrentOtherPanels, engine::CancellationToken token);
  void ShowUiPanelInternal(UiPanelBase* activate, bool unloadCurrentOtherPanels);
  void TryDeinitAsync(UiPanelBase* showedPanel);
  void OnUiPanelLoaded(const AsyncLoadingSceneUi& item);
  void DropFailedLoad(const std::string& name);

  std::vector<std::pair<std::string, engine::Ref<UiPanelBase>>> m_showedPanels;  // in insertion order
  std::map<std::string, engine::Ref<UiPanelBase>> m_panelsToHide;
  std::map<std::string, engine::Ref<UiPanelBase>> m_initedPanels;
  std::set<std::string> m_loadingUi;
  std::set<std::string> m_targetUnloadPanels;
  std::set<std::string> m_unloading;  // scene unloads under way
  std::string m_uiPanelType;

  // Ends every wait of this manager when it goes, so none resumes on it.
  engine::CancellationTokenSource m_lifetime;
  std::shared_ptr<UiManager*> m_self;
};

}  // namespace Vantorel::Core::Ui
