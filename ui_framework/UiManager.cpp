/*
 * Shows and hides UI panels, each living in an additively loaded scene that bears the panel's
 * name. A show request loads the scene if needed, polls until the load ends, hides the panels
 * marked for unloading and then shows the new one. A hide runs the panel's own hide, whose
 * callback leads on to unloading the scene. The name moves through the manager's collections
 * (loading, inited, showed, to hide, unloading), and these decide whether a request starts, waits
 * or is dropped. Scene and hide callbacks hold m_self weakly, so they do nothing once the manager
 * is gone.
 */
#include "ui_framework/UiManager.h"

#include <algorithm>

#include "engine/async/Delay.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Vantorel::Core::Ui {
namespace {

constexpr int kLoadPollMs = 10;

// A hide that waits for an animation that never reports its end keeps its panel loaded; say so once.
engine::Task<> ReportStuckHide(engine::Ref<UiPanelBase> panel, std::string name, engine::CancellationToken token) {
  co_await engine::Delay(UiManager::kHideReportMs, token);
  if (panel && panel->IsHiding())
    engine::Log::Warning("Panel '" + name + "' is still hiding after " + std::to_string(UiManager::kHideReportMs / 1000) +
                         " s: an animation announced itself and never reported its end; the panel stays loaded");
}

// Looks at root objects only and returns the first panel found; a panel deeper in the hierarchy is
// not seen.
UiPanelBase* FindPanelComponent(const engine::Scene& scene) {
  for (const auto& root : scene.RootObjects())
    if (auto* panel = root->GetComponent<UiPanelBase>()) return panel;
  return nullptr;
}

}  // namespace

// m_self is a shared cell holding this manager's address. Callbacks keep a weak pointer to it and
// test both the cell and the address, which the destructor sets to null.
UiManager::UiManager() : m_self(std::make_shared<UiManager*>(this)) {}

UiManager::~UiManager() {
  m_lifetime.Cancel();
  *m_self = nullptr;
}

bool UiManager::IsShowed(const std::string& name) const {
  return std::any_of(m_showedPanels.begin(), m_showedPanels.end(), [&](const auto& e) { return e.first == name; });
}

UiPanelBase* UiManager::FindInitedUiPanel(const std::string& name) const {
  auto it = m_initedPanels.find(name);
  return it == m_initedPanels.end() ? nullptr : it->second.Get();
}

std::vector<std::pair<std::string, UiPanelBase*>> UiManager::ShownPanels() const {
  std::vector<std::pair<std::string, UiPanelBase*>> shown;
  for (const auto& [name, panel] : m_showedPanels) shown.emplace_back(name, panel.Get());
  return shown;
}

void UiManager::ShowUiPanel(const std::string& uiPanelType, bool unloadCurrentOtherPanels) {
  // Nobody awaits this task; the lifetime token is what ends its polling when the manager is
  // destroyed.
  ShowUiPanelAsync(uiPanelType, unloadCurrentOtherPanels, m_lifetime.Token()).Forget();
}

engine::Task<> UiManager::ShowUiPanelAsync(std::string name, bool unloadCurrentOtherPanels,
                                           engine::CancellationToken token) {
  // A panel that is already current or still being hidden is not shown again; the request ends
  // here.
  if (name == m_uiPanelType || m_panelsToHide.count(name)) co_return;
  UiPanelBase* panel = FindInitedUiPanel(name);
  if (unloadCurrentOtherPanels) {
    // With A shown and B loading, a request for C marks both: A is hidden just before C is shown,
    // and B goes to TryDeinitAsync when its load completes.
    m_targetUnloadPanels.insert(m_loadingUi.begin(), m_loadingUi.end());
    for (const auto& entry : m_initedPanels) m_targetUnloadPanels.insert(entry.first);
  }
  // Done for either value of the flag, so that a mark left by an earlier request does not unload
  // the panel now wanted.
  m_targetUnloadPanels.erase(name);
  if (panel) {
    ShowUiPanelInternal(panel, unloadCurrentOtherPanels);
    co_return;
  }
  if (!IsLoading(name)) InitPanel(name);
  while (IsLoading(name)) co_await engine::Delay(kLoadPollMs, token);
  // Another request for the same panel may have shown it meanwhile, and a panel marked for unloading
  // while it loaded goes without being shown. A load that failed has said why; either way the
  // caller's flow goes on without the panel.
  if (name == m_uiPanelType || IsShowed(name) || m_unloading.count(name)) co_return;
  if (UiPanelBase* loaded = FindInitedUiPanel(name)) ShowUiPanelInternal(loaded, unloadCurrentOtherPanels);
}

void UiManager::ShowUiPanelInternal(UiPanelBase* activate, bool unloadCurrentOtherPanels) {
  const engine::Ref<UiPanelBase> panel(activate);
  if (unloadCurrentOtherPanels) {
    // Names are collected first because HidePanel erases from m_showedPanels, which would
    // invalidate the loop's iterator.
    std::vector<std::string> marked;
    for (const auto& [name, shown] : m_showedPanels)
      if (m_targetUnloadPanels.count(name)) marked.push_back(name);
    for (const std::string& name : marked) {
      m_targetUnloadPanels.erase(name);
      HidePanel(name);
    }
  }
  if (!panel) return;
  const std::string scene = panel->Scene();
  for (const auto& [name, shown] : ShownPanels())
    if (shown) shown->ApplyOverlay(scene);
  // Read after the marked panels are hidden, since HidePanel clears m_uiPanelType when the current
  // panel is among them.
  const std::string previous = m_uiPanelType;
  panel->Show();
  // The reference is tested again because Show() runs panel code that may have destroyed the
  // panel.
  if (!panel) return;
  panel->ApplyOverlay(previous);
  std::erase_if(m_showedPanels, [&](const auto& e) { return e.first == scene; });  // a name appears once
  m_showedPanels.emplace_back(scene, panel);
  m_uiPanelType = scene;
}

void UiManager::InitPanel(const std::string& uiPanelType) {
  if (IsInited(uiPanelType) || IsLoading(uiPanelType)) return;
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  if (!scenes.IsRegistered(uiPanelType)) {
    engine::Log::Error("Panel '" + uiPanelType + "' cannot be shown: there is no scene of that name");
    return;
  }
  std::shared_ptr<engine::AsyncOperation> operation = scenes.LoadSceneAsync(uiPanelType, engine::LoadSceneMode::Additive);
  if (!operation) return;
  // Recorded before the callback is attached: if the callback ran at once, a later insert would
  // leave the name marked as loading and keep the show request polling.
  m_loadingUi.insert(uiPanelType);
  AsyncLoadingSceneUi item(operation, uiPanelType);
  operation->OnCompleted([self = std::weak_ptr<UiManager*>(m_self), item] {
    if (auto alive = self.lock(); alive && *alive) (*alive)->OnUiPanelLoaded(item);
  });
}

// Erasing the name from m_loadingUi releases the requests that poll for it; they then find no
// inited panel and end.
void UiManager::DropFailedLoad(const std::string& name) {
  m_loadingUi.erase(name);
  m_targetUnloadPanels.erase(name);
  engine::Engine::Current().Scenes().UnloadSceneAsync(name);
}

void UiManager::OnUiPanelLoaded(const AsyncLoadingSceneUi& item) {
  const std::string& name = item.UiPanelType();
  engine::Scene* scene = engine::Engine::Current().Scenes().GetSceneByName(name);
  if (!scene) {
    m_loadingUi.erase(name);
    return;
  }
  if (!scene->LoadError().empty()) {
    engine::Log::Error("Panel '" + name + "' is not shown: its scene has a fault (" + scene->LoadError() + ")");
    return DropFailedLoad(name);
  }
  UiPanelBase* panel = FindPanelComponent(*scene);
  if (!panel) {
    engine::Log::Error("Panel scene '" + name + "' has no root object with a panel component");
    return DropFailedLoad(name);
  }
  panel->Init();
  m_initedPanels[name] = panel;
  m_loadingUi.erase(name);
  // erase returns 1 if the panel was marked while it loaded, and then it is taken down without
  // being shown.
  if (m_targetUnloadPanels.erase(name)) TryDeinitAsync(panel);
}

void UiManager::HidePanel(const std::string& hidePanelType) {
  if (m_panelsToHide.count(hidePanelType) || !IsShowed(hidePanelType)) return;
  auto it = std::find_if(m_showedPanels.begin(), m_showedPanels.end(), [&](const auto& e) { return e.first == hidePanelType; });
  const engine::Ref<UiPanelBase> panel = it->second;
  // The name changes collections before Hide() is called, because the hide may finish at once and
  // its callback must find the bookkeeping already moved.
  m_panelsToHide[hidePanelType] = panel;
  m_showedPanels.erase(it);
  if (m_uiPanelType == hidePanelType) m_uiPanelType.clear();
  if (!panel) return;
  panel->Hide([self = std::weak_ptr<UiManager*>(m_self)](UiPanelBase* hidden) {
    if (auto alive = self.lock(); alive && *alive) (*alive)->TryDeinitAsync(hidden);
  });
  // A hide that ended within the call may have destroyed the panel, so the reference is tested
  // before IsHiding().
  if (panel && panel->IsHiding()) ReportStuckHide(panel, hidePanelType, m_lifetime.Token()).Forget();
}

void UiManager::TryDeinitAsync(UiPanelBase* showedPanel) {
  if (!showedPanel || showedPanel->IsNotDeInitAsync()) return;
  DeInitAsyncBasePanel(showedPanel->Scene(), nullptr);
}

void UiManager::DeInitAsyncBasePanel(const std::string& uiPanelType, std::function<void(const std::string&)> callback) {
  if (UiPanelBase* panel = FindInitedUiPanel(uiPanelType)) panel->DeInit();
  // Lets a show request that was waiting for this panel see that it is going away.
  m_unloading.insert(uiPanelType);
  auto finish = [self = std::weak_ptr<UiManager*>(m_self), name = uiPanelType, callback = std::move(callback)] {
    auto alive = self.lock();
    if (!alive || !*alive) return;
    UiManager& manager = **alive;
    engine::Log::Info("Unload async operation " + name);
    // The collections forget the name before the callback runs, so a callback that shows the panel
    // again starts from a fresh load.
    manager.m_initedPanels.erase(name);
    std::erase_if(manager.m_showedPanels, [&](const auto& e) { return e.first == name; });
    manager.m_panelsToHide.erase(name);
    manager.m_unloading.erase(name);
    if (callback) callback(name);
  };
  std::shared_ptr<engine::AsyncOperation> operation = engine::Engine::Current().Scenes().UnloadSceneAsync(uiPanelType);
  if (operation) operation->OnCompleted(std::move(finish));
  else finish();  // the scene is gone already; the bookkeeping still has to forget the panel
}

void UiManager::ReloadPanel(const std::string& uiPanelType, bool unloadCurrentOtherPanels) {
  if (!IsShowed(uiPanelType)) return ShowUiPanel(uiPanelType, unloadCurrentOtherPanels);
  auto it = std::find_if(m_showedPanels.begin(), m_showedPanels.end(), [&](const auto& e) { return e.first == uiPanelType; });
  // No callback is passed, because the unload is started directly below instead of at the end of
  // the hide.
  if (UiPanelBase* panel = it->second.Get()) panel->Hide(nullptr);
  DeInitAsyncBasePanel(uiPanelType, [self = std::weak_ptr<UiManager*>(m_self), unloadCurrentOtherPanels](const std::string& name) {
    if (auto alive = self.lock(); alive && *alive) (*alive)->ShowUiPanel(name, unloadCurrentOtherPanels);
  });
  if (m_uiPanelType == uiPanelType) m_uiPanelType.clear();
}

}  // namespace Vantorel::Core::Ui
