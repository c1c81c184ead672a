/*
 * Reads a curve field from JSON, either as a preset name or as a list of keys that is checked,
 * converted and added one by one. Both presets run from 0 to 1 in time and value.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"
#include "engine/tween/AnimationCurve.h"

// An authored curve: "linear", "easeInOut", or its keys [[time, value, inTangent, outTangent], ...].
template <>
struct engine::FieldCodec<engine::AnimationCurve> {
  static std::string TypeName() { return "curve"; }
  static void Read(const FieldReader& fields, std::string_view name, AnimationCurve& out, ObjectReadContext&) {
    const nlohmann::json* value = fields.Find(name);
    // An absent field leaves out with the value it had.
    if (!value) return;
    if (value->is_string()) {
      const std::string text = value->get<std::string>();
      if (text == "linear") return void(out = AnimationCurve::Linear(0, 0, 1, 1));
      if (text == "easeInOut") return void(out = AnimationCurve::EaseInOut(0, 0, 1, 1));
      fields.Fail(name, "must be linear, easeInOut or a list of keys");
    }
    if (!value->is_array() || value->empty()) fields.Fail(name, "must be linear, easeInOut or a list of keys");
    AnimationCurve curve;
    for (const nlohmann::json& key : *value) {
      // Tangents are optional and stay 0 when left out, so [[0, 0], [1, 5]] eases from 0 to 5
      // instead of running straight.
      if (!key.is_array() || key.size() < 2 || key.size() > 4) fields.Fail(name, "keys are [time, value, in, out]");
      for (const nlohmann::json& n : key)
        if (!n.is_number()) fields.Fail(name, "keys are [time, value, in, out]");
      Keyframe k;
      k.time = key[0].get<float>();
      k.value = key[1].get<float>();
      if (key.size() > 2) k.inTangent = key[2].get<float>();
      if (key.size() > 3) k.outTangent = key[3].get<float>();
      // AddKey sorts, so the keys may be listed in any order.
      curve.AddKey(k);
    }
    out = curve;
  }
};
