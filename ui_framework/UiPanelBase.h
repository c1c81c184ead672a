#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/ui/CanvasGroup.h"
#include "ui_framework/AnimTypeEvent.h"

namespace Vantorel::Core::Ui {

// The base of every panel: the one panel component on a root object of the panel's own scene.
// Show activates the content root and plays the show animations; Hide plays the hide animations and
// deactivates the content root once they have all ended (at once when none plays).
class UiPanelBase : public engine::Component {
 public:
  bool m_isNotDeInitAsync = false;
  engine::Ref<engine::GameObject> m_dummy;
  AnimTypeEvent m_showHide;
  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;

  // The panel's name everywhere in the panel manager: the name of the scene that holds it.
  std::string Scene() const;
  bool IsNotDeInitAsync() const { return m_isNotDeInitAsync; }
  // A hide has started and its animations have not all ended yet.
  bool IsHiding() const { return hiding_; }

  virtual void Init();
  virtual void DeInit() {}
  virtual void Reset() {}
  virtual void ApplyOverlay(const std::string& /*panelType*/) {}
  virtual void Show();
  virtual void Hide(std::function<void(UiPanelBase*)> onCompleted);
  virtual bool IsInAnimation() { return false; }

  // A value bound under the id in the project-wide container; null when there is none.
  template <class T>
  T* GetParam(std::string_view key) const {
    auto* container = engine::Engine::Current().FindService<engine::di::Container>();
    return container ? container->TryResolve<T>(key) : nullptr;
  }

  static const engine::FieldTable<UiPanelBase>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  bool hiding_ = false;
};

}  // namespace Vantorel::Core::Ui
