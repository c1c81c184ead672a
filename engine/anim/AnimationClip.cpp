/*
 * Turns a playhead time into poses and event calls for one clip. Sampling wraps the time by the
 * clip's own mode and applies every track, either looking targets up from a root or using bindings
 * prepared by Bind. Events are kept sorted by time, and firing works on spans of unwrapped time
 * that are cut into single passes for looping clips. The clip holds no playhead, so several
 * players can share it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "engine/core/Ref.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(length), wrapMode_(wrapMode) {}

// A negative length_ means none was given; an authored 0 counts as a length.
float AnimationClip::Length() const {
  if (length_ >= 0) return length_;
  float end = 0;
  for (const KeyframeTrack& t : tracks_) end = std::max(end, t.EndTime());
  for (const ClipEvent& e : events_) end = std::max(end, e.time);
  return end;
}

// upper_bound places an event after those with an equal time, so ties fire in the order they were
// added.
void AnimationClip::AddEvent(ClipEvent event) {
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

// With length 2, time 3 shows 1 in both Loop and PingPong, but 2.5 shows 0.5 in Loop and 1.5 in
// PingPong. Loop maps exactly 2 to 0, while the clamping modes hold 2. Negative times show the
// start.
float AnimationClip::WrapTime(float time) const {
  const float length = Length();
  // Also keeps fmod from dividing by zero.
  if (length <= 0) return 0;
  switch (wrapMode_) {
    case WrapMode::Loop:
      return std::fmod(std::max(time, 0.0f), length);
    case WrapMode::PingPong: {
      float t = std::fmod(std::max(time, 0.0f), 2 * length);
      return t <= length ? t : 2 * length - t;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return std::clamp(time, 0.0f, length);
}

void AnimationClip::Sample(GameObject& root, float time, float weight) const {
  const float t = WrapTime(time);
  for (const KeyframeTrack& track : tracks_) track.Apply(root, t, weight);
}

std::vector<TrackBinding> AnimationClip::Bind(GameObject& root, int& missing) const {
  std::vector<TrackBinding> bindings;
  bindings.reserve(tracks_.size());
  missing = 0;
  for (const KeyframeTrack& track : tracks_) {
    TrackBinding binding;
    if (track.Bind(root, binding)) bindings.push_back(binding);
    else ++missing;
  }
  return bindings;
}

void AnimationClip::Sample(const std::vector<TrackBinding>& bindings, float time, float weight) const {
  const float t = WrapTime(time);
  for (const TrackBinding& binding : bindings) KeyframeTrack::Apply(binding, t, weight);
}

int AnimationClip::FireEvents(GameObject& root, float from, float to, bool includeFrom) const {
  int fired = 0;
  const std::vector<ClipEvent> events = events_;  // an event may change the clip's owner
  const Ref<GameObject> target(&root);
  for (const ClipEvent& e : events) {
    // The start is excluded unless asked for, so an event on the border between two frames fires
    // in the first one only.
    if (e.time < from || e.time > to || (!includeFrom && e.time == from)) continue;
    GameObject* object = target.Get();
    if (!object) break;
    if (Operations::Invoke(*object, e.operation, e.argument) == 0)
      Log::Warning("Animation event '" + e.operation + "' of clip '" + name_ + "' found no receiver on '" +
                   object->Name() + "'");
    // Counts the event even when nothing received it.
    ++fired;
  }
  return fired;
}

void AnimationClip::FireEventsAlong(GameObject& root, float from, float to, bool includeFrom, bool looping) const {
  const float length = Length();
  if (!looping || length <= 0) {
    // Only the end is cut to the length. Once the playhead has passed it, from lies beyond every
    // event up to there and nothing fires again.
    FireEvents(root, from, std::min(to, length), includeFrom);
    return;
  }
  const Ref<GameObject> alive(&root);
  // With length 1, moving from 0.75 to 2.25 fires 0.75 to 1, then 0 to 1, then 0 to 0.25. Later
  // passes include their start, as time 0 is newly reached in each.
  float a = std::fmod(from, length), b = a + (to - from);
  while (b >= length) {
    FireEvents(root, a, length, includeFrom);
    if (!alive) return;
    b -= length, a = 0, includeFrom = true;
  }
  FireEvents(root, a, b, includeFrom);
}

void AnimationClip::Load(const FieldReader& fields, ObjectReadContext&) {
  // The asset's own name serves as the default for "name".
  name_ = Name();
  fields.Read("name", name_);
  fields.Read("length", length_);
  std::string wrap = "once";
  fields.Read("wrapMode", wrap);
  if (wrap == "once") wrapMode_ = WrapMode::Once;
  else if (wrap == "loop") wrapMode_ = WrapMode::Loop;
  else if (wrap == "pingPong") wrapMode_ = WrapMode::PingPong;
  else if (wrap == "clampForever") wrapMode_ = WrapMode::ClampForever;
  else fields.Fail("wrapMode", "must be once, loop, pingPong or clampForever");
  // Emptied first, so loading again replaces the content instead of adding to it.
  tracks_.clear();
  events_.clear();
  for (const FieldReader& track : fields.Elements("tracks")) AddTrack(KeyframeTrack::Read(track));
  for (const FieldReader& e : fields.Elements("events")) {
    ClipEvent event;
    e.Required("time", event.time);
    e.Required("operation", event.operation);
    e.Read("argument", event.argument);
    AddEvent(std::move(event));
  }
}

}  // namespace engine
