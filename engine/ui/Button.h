#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A selectable that raises its click event when a press that started on it is released over it,
// while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<>& OnClick() { return onClick_; }
  void OnPointerClick(const PointerEventData& data) override;
  // The click as code (or a bot) would make it: only when active and interactable.
  void Press();

  // Authored bindings: "onClick": [{"target": "path/in/scene", "operation": "Name", "argument": ""}],
  // each calling the named operation on the target's components at every click.
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 private:
  Event<> onClick_;
};

}  // namespace engine::ui
