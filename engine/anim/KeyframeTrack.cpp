/*
 * Holds timed values for one property and writes the interpolated result into a live object. Read
 * builds a track from data, Bind resolves its path and property into a TrackBinding, and the
 * static Apply evaluates the track and writes through that binding without searching again. A
 * binding keeps a plain pointer to its track, so the track must stay alive and in place while the
 * binding is used. Evaluate relies on the time order that AddKey maintains.
 */
#include "engine/anim/KeyframeTrack.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Weights above 1 act as 1, since mix would otherwise overshoot the target value.
glm::vec4 Blend(const glm::vec4& from, const glm::vec4& to, float weight) {
  return weight >= 1 ? to : glm::mix(from, to, weight);
}

GameObject* FindBelow(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* found = root.GetTransform().Find(path);
  return found ? &found->GetGameObject() : nullptr;
}

}  // namespace

KeyframeTrack::KeyframeTrack(std::string path, AnimatedProperty property, Interpolation interpolation)
    : path_(std::move(path)), property_(property), interpolation_(interpolation) {}

// property_ is only a filler value here; a non-empty field_ is what marks the track as driving a
// component field, and Channels and Bind test it first.
KeyframeTrack::KeyframeTrack(std::string path, AnimatedField field, Interpolation interpolation)
    : path_(std::move(path)), property_{}, field_(std::move(field)), interpolation_(interpolation) {}

int KeyframeTrack::Channels() const { return field_ ? field_.Channels() : Channels(property_); }

bool KeyframeTrack::ParseProperty(const std::string& name, AnimatedProperty& out) {
  // On an unknown name, out is left as it was.
  const AnimatedPropertyInfo* info = AnimatedProperties::Named(name);
  if (info) out = info->property;
  return info != nullptr;
}

int KeyframeTrack::Channels(AnimatedProperty property) { return AnimatedProperties::Of(property).channels; }

void KeyframeTrack::AddKey(float time, glm::vec4 value) {
  // upper_bound places a key after those with the same time, so equal keys keep the order in which
  // they were added: adding a second key at 1 to keys at 0, 1 and 2 puts it at index 2.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  keys_.insert(at, {time, value});
}

KeyframeTrack KeyframeTrack::Read(const FieldReader& fields) {
  std::string path, propertyName, interpolationName = "linear";
  fields.Read("path", path);
  fields.Required("property", propertyName);
  AnimatedProperty property{};
  AnimatedField field;
  // Shorthand names are tried first; only a name that is none of them is looked up as a component
  // field.
  if (!ParseProperty(propertyName, property)) {
    std::string why;
    field = AnimatedField::Named(propertyName, &why);
    if (!field) fields.Fail("property", why);
  }
  fields.Read("interpolation", interpolationName);
  Interpolation interpolation = Interpolation::Linear;
  if (interpolationName == "constant") interpolation = Interpolation::Constant;
  else if (interpolationName == "smooth") interpolation = Interpolation::Smooth;
  else if (interpolationName != "linear") fields.Fail("interpolation", "must be linear, constant or smooth");

  KeyframeTrack track = field ? KeyframeTrack(path, field, interpolation) : KeyframeTrack(path, property, interpolation);
  const std::vector<FieldReader> keys = fields.Elements("keys", "must be a non-empty array");
  if (keys.empty()) fields.Fail("keys", "must be a non-empty array");
  const int channels = track.Channels();
  for (const FieldReader& key : keys) {
    float time = 0;
    key.Required("time", time);
    if (time < 0) key.Fail("time", "must not be negative");
    std::vector<float> values;
    const nlohmann::json* value = key.Find("value");
    // A bare number stands for a list of one, so it still fails the count check below when the
    // property has more than one channel.
    if (value && value->is_number()) values = {value->get<float>()};
    else key.Required("value", values);
    if (static_cast<int>(values.size()) != channels)
      key.Fail("value", "must hold " + std::to_string(channels) + " numbers for '" + propertyName + "'");
    // Channels the property does not use stay 0.
    glm::vec4 v(0);
    for (int c = 0; c < channels; ++c) v[c] = values[static_cast<size_t>(c)];
    track.AddKey(time, v);
  }
  return track;
}

glm::vec4 KeyframeTrack::Evaluate(float time) const {
  if (keys_.empty()) return glm::vec4(0);
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // With time strictly between the first and last key, next is neither begin nor end. The key
  // before it is at or before time and next is later, so the division below never has a zero span,
  // even with duplicate times.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  float t = (time - a.time) / (b.time - a.time);
  switch (interpolation_) {
    case Interpolation::Constant:
      return a.value;
    case Interpolation::Smooth:
      // Eases in and out with zero slope at both keys. For keys at 1 and 3, time 1.5 gives t =
      // 0.25, which becomes 0.0625 * 2.5 = 0.15625.
      t = t * t * (3 - 2 * t);
      break;
    case Interpolation::Linear:
      break;
  }
  return glm::mix(a.value, b.value, t);
}

bool KeyframeTrack::Bind(GameObject& root, TrackBinding& out) const {
  GameObject* object = FindBelow(root, path_);
  if (!object) return false;
  if (field_) {
    Component* component = field_.Find(*object);
    if (!component) return false;
    // Exactly one of the property and field pointers is set, here and in the shorthand case below;
    // Apply picks its way of writing by which one it is.
    out = {this, nullptr, &field_.Animation(), Ref<Object>(component)};
    return true;
  }
  const AnimatedPropertyInfo& info = AnimatedProperties::Of(property_);
  Object* target = info.find(*object);
  if (!target) return false;
  out = {this, &info, nullptr, Ref<Object>(target)};
  return true;
}

void KeyframeTrack::Apply(const TrackBinding& binding, float time, float weight) {
  if (weight <= 0) return;
  Object* target = binding.target.Get();
  if (!target) return;
  const glm::vec4 value = binding.track->Evaluate(time);
  // A shorthand gets the weight and does its own blending, while a table field only has get and
  // set, so the blend is done here. At full weight the current value is not read.
  if (binding.property) return binding.property->apply(*target, value, weight);
  binding.field->set(*target, weight >= 1 ? value : Blend(binding.field->get(*target), value, weight));
}

void KeyframeTrack::Apply(GameObject& root, float time, float weight) const {
  // The search is repeated on each call, so per-frame use should keep a binding instead.
  TrackBinding binding;
  if (Bind(root, binding)) Apply(binding, time, weight);
}

}  // namespace engine
