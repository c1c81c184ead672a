/*
 * Reduces a control's pointer, selection and interactable flags to one SelectionState. The event
 * handlers set a flag and call Evaluate, which compares ComputeState with the stored state and, on
 * a change, runs the transition hook and then the event. Update repeats this each frame, which
 * catches changes that arrive without a handler call, such as a canvas group above.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void Selectable::SetInteractable(bool v) {
  if (interactable_ == v) return;
  // Stored before deselecting, so an evaluation triggered by that call already yields Disabled.
  interactable_ = v;
  if (!v && selected_)
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(nullptr);
  Evaluate(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(GetGameObject()); }

// A press normally sets both pointerDown_ and selected_, so the control shows Pressed until
// release and Selected afterwards.
SelectionState Selectable::ComputeState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Evaluate(bool instant, bool force) {
  if (!IsActiveAndEnabled()) return;
  SelectionState next = ComputeState();
  if (next == state_ && !force) return;
  // Stored before the hook and the event, so a nested Evaluate from either does not repeat the
  // same transition.
  state_ = next;
  DoStateTransition(next, instant);
  stateChanged_.Raise(next);
}

void Selectable::DoStateTransition(SelectionState, bool) {}

// Forced because OnDisable leaves state_ at Normal, and a control enabling into Normal would
// otherwise skip its transition.
void Selectable::OnEnable() { Evaluate(true, true); }

void Selectable::OnDisable() {
  pointerInside_ = pointerDown_ = selected_ = false;
  state_ = SelectionState::Normal;
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  pointerInside_ = true;
  Evaluate(false);
}

void Selectable::OnPointerExit(const PointerEventData&) {
  pointerInside_ = false;
  Evaluate(false);
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  // Set before selecting, so an OnSelect that runs inside SetSelected goes straight to Pressed.
  pointerDown_ = true;
  if (EventSystem* events = EventSystem::Current()) events->SetSelected(&GetGameObject());
  Evaluate(false);
}

// Has no interactable check, so a press still ends if the control was disabled while held.
void Selectable::OnPointerUp(const PointerEventData&) {
  pointerDown_ = false;
  Evaluate(false);
}

void Selectable::OnSelect() {
  selected_ = true;
  Evaluate(false);
}

void Selectable::OnDeselect() {
  selected_ = false;
  Evaluate(false);
}

const FieldTable<Selectable>& Selectable::Fields() {
  static const auto table = FieldTable<Selectable>().Add("interactable", &Selectable::interactable_);
  return table;
}

void Selectable::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
}

}  // namespace engine::ui
