/*
 * Fills a ParticleSettings in place from authored JSON. ReadParticleSettings walks the top-level
 * fields and passes the emission and shape children, the lifetime curves and the named choices to
 * the helpers above it. Fields are written as they are read, so a failure part of the way through
 * leaves the earlier ones changed. The helpers rely on Fail not returning, since they use the
 * checked value straight after it.
 */
#include "engine/particles/ParticleSettingsReader.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/AssetDatabase.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A lone number sets both ends, so 4 becomes [4, 4] and every draw gives 4. The order of a pair is
// not checked here; SpawnOne sorts the ends when it draws.
void ReadMinMax(const FieldReader& fields, const char* name, MinMax& out) {
  const nlohmann::json* value = fields.Find(name);
  if (!value) return;
  if (value->is_number()) {
    out = MinMax(value->get<float>());
    return;
  }
  std::vector<float> range;
  fields.Read(name, range);
  // Must stop the read here: the next line indexes two elements whatever the size.
  if (range.size() != 2) fields.Fail(name, "must be a number or [min, max]");
  out = MinMax(range[0], range[1]);
}

// A name among the choices, stored as the matching value.
template <class E, size_t N>
void ReadChoice(const FieldReader& fields, const char* name, const std::array<std::pair<const char*, E>, N>& choices,
                E& out) {
  std::string text;
  if (!fields.Read(name, text)) return;
  // Collects the labels passed over, so when none matches the message holds the full list, such as
  // "local, world". The match is exact, including case.
  std::string all;
  for (const auto& [label, value] : choices) {
    if (text == label) return void(out = value);
    all += (all.empty() ? "" : ", ") + std::string(label);
  }
  fields.Fail(name, "must be one of " + all);
}

void ReadEmission(const FieldReader& emission, ParticleSettings& s) {
  emission.Read("rateOverTime", s.rateOverTime);
  if (!emission.Find("bursts")) return;
  // An authored list replaces the bursts already held instead of adding to them, so an empty list
  // removes them all.
  s.bursts.clear();
  for (const FieldReader& b : emission.Elements("bursts")) {
    Burst burst;
    b.Read("time", burst.time);
    b.Required("count", burst.count);
    b.Read("cycles", burst.cycles);
    b.Read("interval", burst.interval);
    // Zero is accepted: such a burst uses up its cycles without spawning anything.
    if (burst.count < 0) b.Fail("count", "must not be negative");
    s.bursts.push_back(burst);
  }
}

void ReadShape(const FieldReader& shape, ParticleSettings& s) {
  static constexpr std::array<std::pair<const char*, EmitShape>, 4> kShapes{
      {{"point", EmitShape::Point}, {"sphere", EmitShape::Sphere}, {"cone", EmitShape::Cone}, {"box", EmitShape::Box}}};
  ReadChoice(shape, "type", kShapes, s.shape);
  shape.Read("radius", s.shapeRadius);
  shape.Read("angle", s.coneAngle);
  shape.Read("box", s.boxSize);
}

void ReadOverLifetime(const FieldReader& fields, ParticleSettings& s) {
  if (const nlohmann::json* size = fields.Find("sizeOverLifetime")) {
    std::vector<std::pair<float, float>> keys;
    bool valid = size->is_array();
    for (const auto& key : valid ? *size : nlohmann::json::array()) {
      // Once false, valid stays false and later keys are not looked at, so one failure is reported
      // after the loop. The size test has to come before key[0] and key[1], which are unchecked on
      // a const json value.
      valid = valid && key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number();
      if (valid) keys.emplace_back(key[0].get<float>(), key[1].get<float>());
    }
    if (!valid) fields.Fail("sizeOverLifetime", "must be a list of [age, size] pairs");
    s.sizeOverLifetime = FloatOverLifetime(std::move(keys));
  }
  if (fields.Find("colorOverLifetime")) {
    std::vector<std::pair<float, Color>> keys;
    for (const FieldReader& key : fields.Elements("colorOverLifetime", "must be a list of {time, color}")) {
      float time = 0;
      Color color;
      key.Required("time", time);
      key.Required("color", color);
      keys.emplace_back(time, color);
    }
    s.colorOverLifetime = ColorOverLifetime(std::move(keys));
  }
}

}  // namespace

void ReadParticleSettings(const FieldReader& fields, ObjectReadContext& context, ParticleSettings& s) {
  fields.Read("duration", s.duration);
  // Tests the value now held, whether it came from the file or was there before.
  if (s.duration <= 0) fields.Fail("duration", "must be positive");
  fields.Read("looping", s.looping);
  fields.Read("startDelay", s.startDelay);
  ReadMinMax(fields, "startLifetime", s.startLifetime);
  ReadMinMax(fields, "startSpeed", s.startSpeed);
  ReadMinMax(fields, "startSize", s.startSize);
  ReadMinMax(fields, "startRotation", s.startRotation);
  fields.Read("startColor", s.startColor);
  // Has to come before startColor2 is read: a file that gives only a red startColor then gets red
  // at both ends, not a blend towards the previous second colour.
  s.startColor2 = s.startColor;
  fields.Read("startColor2", s.startColor2);
  fields.Read("gravityModifier", s.gravityModifier);
  fields.Read("simulationSpeed", s.simulationSpeed);
  fields.Read("maxParticles", s.maxParticles);
  fields.Read("playOnAwake", s.playOnAwake);
  static constexpr std::array<std::pair<const char*, SimulationSpace>, 2> kSpaces{
      {{"local", SimulationSpace::Local}, {"world", SimulationSpace::World}}};
  ReadChoice(fields, "simulationSpace", kSpaces, s.space);
  static constexpr std::array<std::pair<const char*, StopAction>, 4> kActions{{{"none", StopAction::None},
                                                                                {"disable", StopAction::Disable},
                                                                                {"destroy", StopAction::Destroy},
                                                                                {"callback", StopAction::Callback}}};
  ReadChoice(fields, "stopAction", kActions, s.stopAction);
  ReadEmission(fields.Child("emission"), s);
  ReadShape(fields.Child("shape"), s);
  ReadOverLifetime(fields, s);
  std::string texture;
  if (fields.Read("texture", texture) && !texture.empty()) s.texture = Texture::Load(context.Assets().Root() / texture);
  static constexpr std::array<std::pair<const char*, BlendMode>, 2> kBlends{
      {{"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive}}};
  ReadChoice(fields, "blend", kBlends, s.blend);
}

}  // namespace engine
