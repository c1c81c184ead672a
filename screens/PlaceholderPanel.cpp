#include "screens/PlaceholderPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "ui_framework/GameUiManager.h"

void PlaceholderPanel::Inject(engine::di::Resolver& resolver) { m_uiManager = resolver.TryResolve<GameUiManager>(); }

void PlaceholderPanel::Init() {
  UiPanelBase::Init();
  if (engine::GameObject* dummy = m_dummy.Get()) m_animation = dummy->GetComponent<Vantorel::Core::Ui::UiTweenerComponent>();
}

bool PlaceholderPanel::IsInAnimation() { return m_animation && m_animation->IsPlaying(); }

void PlaceholderPanel::ShowPanel(const std::string& name) {
  if (m_uiManager) m_uiManager->ShowUiPanel(name, true);
}

void PlaceholderPanel::OpenPanel(const std::string& name) {
  if (m_uiManager) m_uiManager->ShowUiPanel(name, false);
}

void PlaceholderPanel::ClosePanel() {
  if (m_uiManager) m_uiManager->HidePanel(Scene());
}

void PlaceholderPanel::RegisterOperations() {
  engine::Operations::RegisterWithArgument<PlaceholderPanel>(
      "ShowPanel", [](PlaceholderPanel& p, const std::string& name) { p.ShowPanel(name); });
  engine::Operations::RegisterWithArgument<PlaceholderPanel>(
      "OpenPanel", [](PlaceholderPanel& p, const std::string& name) { p.OpenPanel(name); });
  engine::Operations::Register<PlaceholderPanel>("ClosePanel", [](PlaceholderPanel& p) { p.ClosePanel(); });
}
