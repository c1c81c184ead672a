#pragma once
#include "engine/core/FieldTable.h"
#include <cstdint>
#include <set>
#include <vector>
#include <string>
#include <string_view>

#include "engine/anim/KeyframeTrack.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorController;

// Runs a controller's states on its object: plays the current state's clip in game time (events
// included) and follows transitions. A trigger, named by a stable hash of its name, stays set
// until a transition consumes it.
class Animator : public Component {
 public:
  // FNV-1a of the name: the same number in every run, so callers hash once and keep the value.
  static constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
  }

  const AnimatorController* Controller() const { return controller_; }
  void SetController(const AnimatorController* controller);

  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash) { triggers_.insert(hash); }
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash) { triggers_.erase(hash); }
  bool IsTriggerSet(int hash) const { return triggers_.count(hash) > 0; }

  // Jumps to a state, from the start of its clip.
  void Play(std::string_view state);
  int CurrentState() const { return current_; }
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
  float NormalizedTime() const;
  float Speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }

  // The authored fields, declared once; the speed can be animated.
  static const FieldTable<Animator>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Enter(int state);
  bool FollowTransition();

  const AnimatorController* controller_ = nullptr;
  std::set<int> triggers_;
  int current_ = -1;
  float time_ = 0;
  bool fromStart_ = false;
  float speed_ = 1;
  std::vector<TrackBinding> bindings_;  // the current state's clip, tied to its targets on entry
};

}  // namespace engine
