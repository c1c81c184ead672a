#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

// The visual states of a control; the authored integer values follow this order.
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

// A control that takes the pointer and shows it through its selection state, in priority order:
// disabled (not interactable, also through a canvas group), pressed (went down on it and still
// down), selected, highlighted (pointer over it), normal. The state is re-evaluated on every
// pointer event and every frame, and each change goes through DoStateTransition.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Interactable and allowed by every canvas group above.
  bool IsInteractable() const;
  SelectionState CurrentState() const { return state_; }
  // Raised after each state change, with the new state.
  Event<SelectionState>& StateChanged() { return stateChanged_; }

  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

  // The authored fields, declared once.
  static const FieldTable<Selectable>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  // The hook for visual transitions; instant on enabling, animated otherwise. Does nothing here.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Evaluate(false); }

 private:
  SelectionState ComputeState() const;
  void Evaluate(bool instant, bool force = false);

  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
  SelectionState state_ = SelectionState::Normal;
  Event<SelectionState> stateChanged_;
};

}  // namespace engine::ui
