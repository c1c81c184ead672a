/*
 * Works out what the canvas groups at and above an object add up to: the product of their alphas,
 * and an AND over each of two flags. The three static queries share one upward walk, ForEachGroup,
 * and keep nothing between calls, so a changed group counts from the next query on.
 */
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
    // The stop flag is acted on only after this loop, so groups beside one that ignores its
    // parents still count. A disabled group is skipped before its flag is read and cannot cut the
    // walk short.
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
  // Alphas of 0.5 here and 0.5 on the parent give 0.25; if the group here ignores its parents, the
  // result is 0.5.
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

const FieldTable<CanvasGroup>& CanvasGroup::Fields() {
  static const auto table = FieldTable<CanvasGroup>()
                                .Add("alpha", &CanvasGroup::alpha_)
                                .Add("interactable", &CanvasGroup::interactable_)
                                .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
                                .Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
  return table;
}

void CanvasGroup::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  SetAlpha(alpha_);  // kept within 0..1
}

}  // namespace engine::ui
