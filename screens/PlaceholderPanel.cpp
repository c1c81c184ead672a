#include "screens/PlaceholderPanel.h"

#include "engine/core/Log.h"
#include "gameplay/GameManager.h"
#include "engine/core/Operations.h"
#include "ui_framework/GameUiManager.h"

const engine::FieldTable<PlaceholderPanel>& PlaceholderPanel::Fields() {
  static const auto table = engine::FieldTable<PlaceholderPanel>()
                                .Inherit(UiPanelBase::Fields())
                                .Add("m_locksTouch", &PlaceholderPanel::m_locksTouch);
  return table;
}

void PlaceholderPanel::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// The touch lock is the game manager's class-wide event; raising it needs no game manager object.
void PlaceholderPanel::Show() {
  if (m_locksTouch) GameManager::OnSuccessTouch.Raise(true);
  UiPanelBase::Show();
}

void PlaceholderPanel::Hide(std::function<void(UiPanelBase*)> onCompleted) {
  if (m_locksTouch) GameManager::OnSuccessTouch.Raise(false);
  UiPanelBase::Hide(std::move(onCompleted));
}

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
