#pragma once
#include <string>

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
  static const FieldTable<Button>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 private:
  void Bind(GameObject* target, const std::string& operation, const std::string& argument);

  Event<> onClick_;
};

}  // namespace engine::ui
