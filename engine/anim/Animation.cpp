/*
 * Plays named clips by moving one playhead per state and posing the object through bindings made
 * when the state starts. Update advances the enabled states, and only then looks at the queue, so
 * a clip that ends in a frame can hand over in that same frame. Advancing fires events before it
 * samples. Events run arbitrary operations that may stop, extend or destroy this player, which is
 * why the code checks a Ref to itself after them.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

// Names are unique here. Adding a clip under a known name swaps the clip but keeps the state's
// time, speed and wrap mode, and clears bound_ because the old bindings belong to the old clip's
// tracks. A null clip is ignored.
void Animation::AddClip(const AnimationClip* clip, std::string name) {
  if (!clip) return;
  if (AnimationState* existing = GetState(name)) {
    existing->clip_ = clip;
    existing->bound_ = false;
    return;
  }
  auto state = std::make_unique<AnimationState>(std::move(name), clip);
  state->SetWrapMode(clip->GetWrapMode());
  states_.push_back(std::move(state));
}

AnimationState* Animation::GetState(std::string_view name) const {
  for (const auto& s : states_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

// Looks the default clip up by pointer, since it may have been added under another name. If no
// state holds it, it is added under its own name first.
bool Animation::Play() {
  if (!clip_) return false;
  for (const auto& s : states_)
    if (s->Clip() == clip_) return Play(s->Name());
  AddClip(clip_);
  return Play(clip_->ClipName());
}

// Replaces earlier bindings, so objects created since the last start are picked up. The warning
// appears once per state, however often it is replayed.
void Animation::Bind(AnimationState& state) {
  if (!state.Clip()) return;
  int missing = 0;
  state.bindings_ = state.Clip()->Bind(GetGameObject(), missing);
  state.bound_ = true;
  if (missing == 0 || state.warned_) return;
  state.warned_ = true;
  Log::Warning("Clip '" + state.Name() + "' on '" + GetGameObject().Name() + "' animates " + std::to_string(missing) +
               " path(s) or propert(ies) the object lacks; the rest plays");
}

// Sets the weight to 1 because a new state has weight 0 and would not show. fromStart_ lets events
// at time 0 fire on the first advance.
void Animation::StartState(AnimationState& state) {
  Bind(state);
  state.time_ = 0;
  state.weight_ = 1;
  state.enabled_ = true;
  state.fromStart_ = true;
}

bool Animation::Play(std::string_view name) {
  AnimationState* state = GetState(name);
  if (!state) return false;
  for (const auto& s : states_)
    if (s.get() != state) s->enabled_ = false, s->time_ = 0;
  StartState(*state);
  return true;
}

// Starts at once when nothing plays or waits. Otherwise the name joins the end of the queue, even
// if that clip is the one playing.
bool Animation::PlayQueued(std::string_view name) {
  if (!GetState(name)) return false;
  if (!IsPlaying() && queue_.empty()) return Play(name);
  queue_.emplace_back(name);
  return true;
}

void Animation::Stop() {
  for (const auto& s : states_) s->enabled_ = false, s->time_ = 0;
  queue_.clear();
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) s->enabled_ = false, s->time_ = 0;
}

bool Animation::IsPlaying() const {
  for (const auto& s : states_)
    if (s->enabled_) return true;
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  AnimationState* s = GetState(name);
  return s && s->enabled_;
}

// Moves no playhead and fires no events.
void Animation::Sample() {
  for (const auto& s : states_)
    if (s->enabled_ && s->Clip()) {
      if (!s->bound_) Bind(*s);  // a state enabled by hand rather than played
      s->Clip()->Sample(s->bindings_, s->time_, s->weight_);
    }
}

// A clip already started by other code before Start runs is left alone.
void Animation::Start() {
  if (playAutomatically_ && clip_ && !IsPlaying()) Play();
}

void Animation::Advance(AnimationState& state, float dt) {
  const AnimationClip& clip = *state.Clip();
  if (!state.bound_) Bind(state);
  const float length = clip.Length();
  const float from = state.time_;
  const float to = from + dt * state.speed_;
  const bool includeFrom = state.fromStart_;
  state.fromStart_ = false;
  // The playhead moves before the events fire, so an event that reads the state's time sees the
  // new one.
  state.time_ = to;
  const Ref<Animation> self(this);
  GameObject& root = GetGameObject();
  const bool once = state.wrapMode_ == WrapMode::Once;
  const bool looping = state.wrapMode_ == WrapMode::Loop || state.wrapMode_ == WrapMode::PingPong;
  clip.FireEventsAlong(root, from, to, includeFrom, looping);
  // The player owns the state, so self has to be tested before the state is touched.
  if (!self || !state.enabled_) return;  // an event stopped the player or destroyed it
  // Keeps a looping playhead within one pass: 2.5 seconds in a 1 second clip becomes 0.5. PingPong
  // is left to run on, because its cycle is two lengths long and the clip folds the time itself.
  if (state.wrapMode_ == WrapMode::Loop && length > 0) state.time_ = std::fmod(to, length);
  // A frame step usually overshoots the end, so a clip that plays once is held at its length to
  // show the last pose.
  clip.Sample(state.bindings_, once ? std::min(state.time_, length) : state.time_, state.weight_);
  if (once && state.time_ >= length) {
    state.enabled_ = false;
    state.time_ = 0;
  }
}

void Animation::StartNextQueued() {
  // Goes on past names that fail to start, until one plays or the queue is empty.
  while (!queue_.empty() && !IsPlaying()) {
    std::string next = queue_.front();
    queue_.pop_front();
    Play(next);
  }
}

void Animation::Update() {
  const float dt = Time::DeltaTime();
  const Ref<Animation> self(this);
  // Indices, because an event may add a clip and reallocate the list, which would invalidate
  // iterators. The states themselves stay put behind their unique_ptrs.
  for (size_t i = 0; i < states_.size() && self; ++i)
    if (states_[i]->enabled_ && states_[i]->Clip()) Advance(*states_[i], dt);
  if (self) StartNextQueued();
}

const FieldTable<Animation>& Animation::Fields() {
  using T = Animation;
  static const auto table = FieldTable<T>()
                                .Custom("clips", "assets",
                                        [](T& animation, const FieldReader& fields, ObjectReadContext& context) {
                                          for (AnimationClip* clip : context.AssetList<AnimationClip>(fields, "clips"))
                                            animation.AddClip(clip);
                                        })
                                .Custom("clip", "asset",
                                        [](T& animation, const FieldReader& fields, ObjectReadContext& context) {
                                          if (AnimationClip* clip = context.Asset<AnimationClip>(fields, "clip")) {
                                            animation.clip_ = clip;
                                            // If "clips" already listed this clip, its name
                                            // matches and no second state is made.
                                            animation.AddClip(clip);
                                          }
                                        })
                                .Add("playAutomatically", &T::playAutomatically_);
  return table;
}

void Animation::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  if (!clip_ && !states_.empty()) clip_ = states_.front()->Clip();  // the first clip plays by default
}

}  // namespace engine
