#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

template <class Visit>
void CanvasGroup::ForEachGroup(const GameObject& object, Visit&& visit) {
  for (const GameObject* o = &object; o; o = o->ParentObject()) {
    bool stop = false;
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      visit(*group);
      stop = stop || group->ignoreParentGroups_;
    }
    if (stop) return;
  }
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable_; });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts_; });
  return allowed;
}

void CanvasGroup::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  FieldReader fields(json, context.Path());
  if (fields.Read("alpha", alpha_)) SetAlpha(alpha_);
  fields.Read("interactable", interactable_);
  fields.Read("blocksRaycasts", blocksRaycasts_);
  fields.Read("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine::ui
