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

void Button::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Selectable::ReadFields(json, context);
  FieldReader fields(json, context.Path());
  for (const FieldReader& binding : fields.Elements("onClick", "must be an array of bindings")) {
    std::string operation, argument;
    binding.Required("operation", operation);
    binding.Read("argument", argument);
    if (!binding.Has("target")) binding.Fail("target", "is missing");
    context.ObjectRef<GameObject>(binding, "target", [this, operation, argument](GameObject* target) {
      onClick_.Subscribe([this, target = Ref<GameObject>(target), operation, argument] {
        GameObject* object = target.Get();
        if (object && Operations::Invoke(*object, operation, argument) == 0)
          Log::Warning("Button '" + GetGameObject().Name() + "' found no operation '" + operation + "' on '" +
                       object->Name() + "'");
      });
    });
  }
}

}  // namespace engine::ui
