/*
 * Turns pointer clicks and presses made by code into one click event, and ties authored bindings
 * to that event. Both ways in go through Press, so its active and interactable checks hold for
 * both. While fields are read, each binding resolves its target and Bind subscribes a handler for
 * it.
 */
#include "engine/ui/Button.h"

#include <string>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/Operations.h"
#include "engine/core/Ref.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Raise();
}

const FieldTable<Button>& Button::Fields() {
  static const auto table =
      FieldTable<Button>()
          .Inherit(Selectable::Fields())
          .Custom("onClick", "bindings", [](Button& button, const FieldReader& fields, ObjectReadContext& context) {
            for (const FieldReader& binding : fields.Elements("onClick", "must be an array of bindings")) {
              std::string operation, argument;
              binding.Required("operation", operation);
              binding.Read("argument", argument);
              if (!binding.Has("target")) binding.Fail("target", "is missing");
              // The target arrives through a callback, so the strings are copied, as they end with
              // this loop pass, while the button is held by reference and must still exist when
              // the callback runs.
              context.ObjectRef<GameObject>(binding, "target", [&button, operation, argument](GameObject* target) {
                button.Bind(target, operation, argument);
              });
            }
          });
  return table;
}

void Button::Bind(GameObject* target, const std::string& operation, const std::string& argument) {
  // The target is looked up through its Ref at each click. A null one is skipped silently; the
  // warning is for a live object on which Invoke reports 0.
  onClick_.Subscribe([this, target = Ref<GameObject>(target), operation, argument] {
    GameObject* object = target.Get();
    if (object && Operations::Invoke(*object, operation, argument) == 0)
      Log::Warning("Button '" + GetGameObject().Name() + "' found no operation '" + operation + "' on '" +
                   object->Name() + "'");
  });
}

void Button::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
}

}  // namespace engine::ui
