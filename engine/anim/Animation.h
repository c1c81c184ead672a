#pragma once
#include "engine/core/FieldTable.h"
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

// The clip player: a list of named clips on an object, each with a state. Playing a clip by name
// starts it from its first frame and stops the others; stopping rewinds without posing the object.
// Queued clips start when the ones before them have completed. Clips advance in game time. A clip
// that plays once leaves the object in its last pose when it ends.
class Animation : public Component {
 public:
  // The clip is shared, not owned (data assets live for the run).
  void AddClip(const AnimationClip* clip, std::string name);
  void AddClip(const AnimationClip* clip) { AddClip(clip, clip ? clip->ClipName() : ""); }
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // In the order the clips were added.
  const std::vector<std::unique_ptr<AnimationState>>& States() const { return states_; }
  AnimationState* GetState(std::string_view name) const;

  // The default clip, played by Play() and when playing automatically.
  const AnimationClip* Clip() const { return clip_; }
  void SetClip(const AnimationClip* clip) { clip_ = clip; }
  bool PlayAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool v) { playAutomatically_ = v; }

  bool Play();
  bool Play(std::string_view name);
  // Starts the clip once everything playing or queued before it has completed.
  bool PlayQueued(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // Poses the object from every enabled state at its current time, now.
  void Sample();

  // The authored fields, declared once: "clips", "clip" (the default one), "playAutomatically".
  static const FieldTable<Animation>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void StartState(AnimationState& state);
  void Bind(AnimationState& state);
  void Advance(AnimationState& state, float dt);
  void StartNextQueued();

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::deque<std::string> queue_;
  const AnimationClip* clip_ = nullptr;
  bool playAutomatically_ = true;
};

}  // namespace engine
