#pragma once
#include <string>
#include <vector>

#include "engine/anim/KeyframeTrack.h"
#include "engine/core/DataAsset.h"

namespace engine {

class GameObject;

// How a clip goes on past its end.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

// A keyframed animation of an object and the objects below it, with events that call a named
// operation on the animated object when the playhead passes their time. Authored as a data asset:
// {"type": "AnimationClip", "fields": {"name": "Show", "length": 0.5, "wrapMode": "once",
//   "tracks": [{"path": "Panel", "property": "scale", "keys": [{"time": 0, "value": [0, 0, 1]}, ...]}],
//   "events": [{"time": 0.5, "operation": "OnShown", "argument": ""}]}}
class AnimationClip : public DataAsset {
 public:
  struct ClipEvent {
    float time = 0;
    std::string operation;
    std::string argument;
  };

  AnimationClip() = default;
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

  const std::string& ClipName() const { return name_; }
  void SetClipName(std::string name) { name_ = std::move(name); }
  // The authored length, or the last key or event time when none was given.
  float Length() const;
  void SetLength(float seconds) { length_ = seconds; }
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  bool IsLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

  void AddTrack(KeyframeTrack track) { tracks_.push_back(std::move(track)); }
  void AddEvent(ClipEvent event);
  const std::vector<KeyframeTrack>& Tracks() const { return tracks_; }
  const std::vector<ClipEvent>& Events() const { return events_; }

  // The point of the clip a playhead at the given time shows, after wrapping.
  float WrapTime(float time) const;
  // Poses the root and the objects below it at the (wrapped) time.
  void Sample(GameObject& root, float time, float weight = 1) const;
  // Ties every track to its target below the root; the tracks whose object or property is missing
  // are left out and counted in `missing`.
  std::vector<TrackBinding> Bind(GameObject& root, int& missing) const;
  // Poses the bound targets at the (wrapped) time, with no look-up.
  void Sample(const std::vector<TrackBinding>& bindings, float time, float weight = 1) const;
  // Calls the events with from < time <= to (from <= time when the start is included), on a
  // clip-local timeline that does not wrap. Returns how many fired.
  int FireEvents(GameObject& root, float from, float to, bool includeFrom) const;
  // Calls the events a playhead moving from one unwrapped time to another passes: every pass of a
  // looping clip, the clip's own span otherwise.
  void FireEventsAlong(GameObject& root, float from, float to, bool includeFrom, bool looping) const;

  void Load(const FieldReader& fields, ObjectReadContext& context) override;

 private:
  std::string name_;
  float length_ = -1;
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<KeyframeTrack> tracks_;
  std::vector<ClipEvent> events_;
};

}  // namespace engine
