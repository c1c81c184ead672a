#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataAsset.h"

namespace engine {

class AnimationClip;

// The states and transitions an animator runs, authored as a data asset:
// {"type": "AnimatorController", "fields": {"defaultState": "Idle",
//   "states": [{"name": "Idle", "clip": "Anim/Idle", "speed": 1}],
//   "transitions": [{"from": "Any", "to": "Pop", "trigger": "Pop"},
//                   {"from": "Pop", "to": "Idle", "exitTime": 1}]}}
// A transition is taken when its trigger is set (if it names one) and the current state has run
// the given fraction of its clip (if it gives an exit time); the first one that holds wins.
class AnimatorController : public DataAsset {
 public:
  static constexpr int kAnyState = -1;

  struct State {
    std::string name;
    const AnimationClip* clip = nullptr;
    float speed = 1;
  };
  struct Transition {
    int from = kAnyState;
    int to = 0;
    int triggerHash = 0;
    bool hasTrigger = false;
    float exitTime = -1;  // normalised; negative: none
  };

  int AddState(std::string name, const AnimationClip* clip, float speed = 1);
  void AddTransition(const Transition& transition) { transitions_.push_back(transition); }
  void SetDefaultState(int index) { defaultState_ = index; }

  int FindState(std::string_view name) const;
  const std::vector<State>& States() const { return states_; }
  const std::vector<Transition>& Transitions() const { return transitions_; }
  int DefaultState() const { return defaultState_; }

  void Load(const FieldReader& fields, ObjectReadContext& context) override;

 private:
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  int defaultState_ = 0;
};

}  // namespace engine
