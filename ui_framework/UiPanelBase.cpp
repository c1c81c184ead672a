/*
 * Reads a panel's fields from JSON, finds its canvas group, and runs its show and hide, leaving
 * the animations to UiAnimEventHandler. Show switches the content root m_dummy on before
 * animating; Hide switches it off only in the completion callback.
 */
#include "ui_framework/UiPanelBase.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "ui_framework/UiAnimEventHandler.h"

namespace Vantorel::Core::Ui {

const engine::FieldTable<UiPanelBase>& UiPanelBase::Fields() {
  static const auto table = engine::FieldTable<UiPanelBase>()
                                .Add("m_isNotDeInitAsync", &UiPanelBase::m_isNotDeInitAsync)
                                .Add("m_dummy", &UiPanelBase::m_dummy)
                                .Add("m_showHide", &UiPanelBase::m_showHide);
  return table;
}

void UiPanelBase::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// Gives an empty string when the object is in no scene.
std::string UiPanelBase::Scene() const {
  const engine::Scene* scene = GetGameObject().GetScene();
  return scene ? scene->Name() : std::string();
}

// m_canvasGroup is not in the field table; it is set here, and only when this object has a Canvas.
void UiPanelBase::Init() {
  // a screen-space canvas draws over every camera, so there is no camera to bind it to here
  if (!GetGameObject().GetComponent<engine::ui::Canvas>()) return;
  if (engine::GameObject* dummy = m_dummy.Get()) m_canvasGroup = dummy->GetComponent<engine::ui::CanvasGroup>();
}

void UiPanelBase::Show() {
  if (engine::GameObject* dummy = m_dummy.Get()) dummy->SetActive(true);
  UiAnimEventHandler::Invoke(&m_showHide, AnimType::Show, nullptr);
}

void UiPanelBase::Hide(std::function<void(UiPanelBase*)> onCompleted) {
  // Set before Invoke: with no animation to play the callback runs at once, and setting the flag
  // afterwards would leave it true.
  hiding_ = true;
  UiAnimEventHandler::Invoke(&m_showHide, AnimType::Hide,
                             [self = engine::Ref<UiPanelBase>(this), onCompleted = std::move(onCompleted)] {
                               UiPanelBase* panel = self.Get();
                               if (!panel) return;
                               // The flag and the content root are settled before onCompleted
                               // runs, so it sees a finished hide.
                               panel->hiding_ = false;
                               if (engine::GameObject* dummy = panel->m_dummy.Get()) dummy->SetActive(false);
                               if (onCompleted) onCompleted(panel);
                             });
}

}  // namespace Vantorel::Core::Ui
