/*
 * Fills a controller's lists of states and transitions, either by direct calls or from a data
 * asset. Loading registers the states first, because the default state and the ends of each
 * transition are given by name and have to be turned into positions in that list. Those positions
 * are what the rest of the class stores, so states may be appended but not reordered.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"

namespace engine {

int AnimatorController::AddState(std::string name, const AnimationClip* clip, float speed) {
  states_.push_back({std::move(name), clip, speed});
  return static_cast<int>(states_.size()) - 1;
}

// Returns -1 for an unknown name, which is also the value of kAnyState, so a caller must tell the
// two apart by other means.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

void AnimatorController::Load(const FieldReader& fields, ObjectReadContext& context) {
  const std::vector<FieldReader> states = fields.Elements("states", "must be a non-empty array");
  if (states.empty()) fields.Fail("states", "must be a non-empty array");
  for (const FieldReader& s : states) {
    std::string name;
    s.Required("name", name);
    if (FindState(name) >= 0) s.Fail("name", "repeats the state '" + name + "'");
    AddState(name, context.Asset<AnimationClip>(s, "clip", true), s.Get("speed", 1.0f));
  }
  std::string defaultName = states_.front().name;
  fields.Read("defaultState", defaultName);
  defaultState_ = FindState(defaultName);
  if (defaultState_ < 0) fields.Fail("defaultState", "names no state");
  for (const FieldReader& t : fields.Elements("transitions")) {
    std::string from = "Any", to, trigger;
    t.Read("from", from);
    t.Required("to", to);
    Transition transition;
    // "Any" is tested before the lookup, so it means the wildcard even if a state has that name.
    transition.from = from == "Any" ? kAnyState : FindState(from);
    transition.to = FindState(to);
    if (from != "Any" && transition.from < 0) t.Fail("from", "names no state");
    if (transition.to < 0) t.Fail("to", "names no state");
    if (t.Read("trigger", trigger)) transition.hasTrigger = true, transition.triggerHash = Animator::StringToHash(trigger);
    t.Read("exitTime", transition.exitTime);
    // An exitTime that was not given is still -1, and without a trigger the transition would then
    // have no condition at all.
    if (!transition.hasTrigger && transition.exitTime < 0) t.Fail("exitTime", "is needed when there is no trigger");
    AddTransition(transition);
  }
}

}  // namespace engine
