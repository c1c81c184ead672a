#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Component.h"

namespace engine::ui {

// Alpha, interactivity and ray-cast blocking for a whole subtree. Nested groups multiply their
// alpha and combine their flags with AND, up to a group that ignores its parents.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // What the enabled groups on the object and above it say for that object.
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);

  // The authored fields, declared once.
  static const FieldTable<CanvasGroup>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 private:
  template <class Visit>
  static void ForEachGroup(const GameObject& object, Visit&& visit);

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
