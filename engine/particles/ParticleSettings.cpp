/*
 * Maps the JSON form of particle settings onto the flat ParticleSettings struct. Three codecs read
 * the values that have a form of their own: ranges, size curves and colour gradients. The field
 * tables tie the keys of the file to members, and each is a function-local static, built on first
 * use and shared afterwards. The codecs stand above the tables because a template specialisation
 * has to be declared before its first use. When a key is absent, a codec leaves its target
 * unchanged, so the value already there stands.
 */
#include "engine/particles/ParticleSettings.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/render/Texture.h"

// A value drawn for each particle: a number, or [min, max].
template <>
struct engine::FieldCodec<engine::MinMax> {
  static std::string TypeName() { return "range"; }
  static void Read(const FieldReader& fields, std::string_view name, MinMax& out, ObjectReadContext&) {
    const nlohmann::json* value = fields.Find(name);
    if (!value) return;
    // A plain 3 becomes MinMax(3), while [1, 4] goes on below and becomes MinMax(1, 4).
    if (value->is_number()) return void(out = MinMax(value->get<float>()));
    std::vector<float> range;
    fields.Read(name, range);
    // The next line indexes both elements, so it counts on Fail not returning for a list of
    // another length.
    if (range.size() != 2) fields.Fail(name, "must be a number or [min, max]");
    out = MinMax(range[0], range[1]);
  }
};

// A size over the particle's life: [[age, size], ...].
template <>
struct engine::FieldCodec<engine::FloatOverLifetime> {
  static std::string TypeName() { return "curve"; }
  static void Read(const FieldReader& fields, std::string_view name, FloatOverLifetime& out, ObjectReadContext&) {
    const nlohmann::json* value = fields.Find(name);
    if (!value) return;
    std::vector<std::pair<float, float>> keys;
    bool valid = value->is_array();
    // A value that is not an array is replaced by an empty one, so the loop is skipped and the
    // error below is reported. The conditional makes a temporary, which the range-for keeps alive
    // for the whole loop.
    for (const auto& key : valid ? *value : nlohmann::json::array()) {
      // The order of the tests matters: key[0] and key[1] are looked at only once the key is known
      // to be an array of two. After one bad key, valid stays false and the rest are skipped.
      valid = valid && key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number();
      if (valid) keys.emplace_back(key[0].get<float>(), key[1].get<float>());
    }
    // An empty list passes and gives a curve without keys, which evaluates to 1.
    if (!valid) fields.Fail(name, "must be a list of [age, size] pairs");
    // The constructor sorts by age, so the file may list the pairs in any order. [[1, 0], [0, 1]]
    // gives size 1 at birth, 0.5 at half the life and 0 at the end.
    out = FloatOverLifetime(std::move(keys));
  }
};

// A tint over the particle's life: [{"time", "color"}, ...].
template <>
struct engine::FieldCodec<engine::ColorOverLifetime> {
  static std::string TypeName() { return "gradient"; }
  static void Read(const FieldReader& fields, std::string_view name, ColorOverLifetime& out, ObjectReadContext&) {
    if (!fields.Find(name)) return;
    std::vector<std::pair<float, Color>> keys;
    for (const FieldReader& key : fields.Elements(name, "must be a list of {time, color}")) {
      float time = 0;
      Color color;
      // Both members are required in each element, unlike the gradient as a whole, which may be
      // left out.
      key.Required("time", time);
      key.Required("color", color);
      keys.emplace_back(time, color);
    }
    // Keys with the same time keep their file order and make a hard step. With white at 0, red and
    // then blue at 0.5, and green at 1, the tint is red at exactly 0.5 and starts from blue just
    // after it.
    out = ColorOverLifetime(std::move(keys));
  }
};

namespace engine {
namespace {

using S = ParticleSettings;

const FieldTable<S>& EmissionFields() {
  static const auto table = FieldTable<S>().Add("rateOverTime", &S::rateOverTime).Add("bursts", &S::bursts);
  return table;
}

const FieldTable<S>& ShapeFields() {
  static const auto table = FieldTable<S>()
                                .Add("type", &S::shape)
                                .Add("radius", &S::shapeRadius)
                                .Add("angle", &S::coneAngle)
                                .Add("box", &S::boxSize);
  return table;
}

// Fields kept in a nested object of the file but flat in the settings.
FieldTable<S>::Reader Nested(std::string name, const FieldTable<S>& (*table)()) {
  // The inner table writes into the same settings object: "shape": {"radius": 2} sets shapeRadius
  // to 2, and without "shape" nothing is touched. The table comes as a function, so it is built
  // when such an object is first read.
  return [name = std::move(name), table](S& s, const FieldReader& fields, ObjectReadContext& context) {
    if (fields.Has(name)) table().Read(s, fields.Child(name), context);
  };
}

}  // namespace

// The check lets a count of 0 through and turns down -1.
const FieldTable<Burst>& Burst::Fields() {
  static const auto table = FieldTable<Burst>()
                                .Add("time", &Burst::time)
                                .Add("count", &Burst::count)
                                .Required()
                                .Check([](const Burst& b) { return b.count >= 0; }, "must not be negative")
                                .Add("cycles", &Burst::cycles)
                                .Add("interval", &Burst::interval);
  return table;
}

const FieldTable<ParticleSettings>& ParticleSettings::Fields() {
  static const auto table =
      FieldTable<S>()
          .Add("duration", &S::duration)
          .Check([](const S& s) { return s.duration > 0; }, "must be positive")
          .Add("looping", &S::looping)
          .Add("startDelay", &S::startDelay)
          .Add("startLifetime", &S::startLifetime)
          .Add("startSpeed", &S::startSpeed)
          .Add("startSize", &S::startSize)
          .Add("startRotation", &S::startRotation)
          .Add("startColor", &S::startColor)
          // without a second colour every particle takes the first
          .Custom("startColor2", "color",
                  [](S& s, const FieldReader& fields, ObjectReadContext&) {
                    // Copies the first colour before looking for the second, so the startColor
                    // entry has to stay above this one. If "startColor2" is present, the read then
                    // replaces the copy.
                    s.startColor2 = s.startColor;
                    fields.Read("startColor2", s.startColor2);
                  })
          .Add("gravityModifier", &S::gravityModifier)
          .Add("simulationSpeed", &S::simulationSpeed)
          .Add("maxParticles", &S::maxParticles)
          .Add("playOnAwake", &S::playOnAwake)
          .Add("simulationSpace", &S::space)
          .Add("stopAction", &S::stopAction)
          .Custom("emission", "record", Nested("emission", EmissionFields))
          .Custom("shape", "record", Nested("shape", ShapeFields))
          .Add("sizeOverLifetime", &S::sizeOverLifetime)
          .Add("colorOverLifetime", &S::colorOverLifetime)
          .Custom("texture", "file",
                  [](S& s, const FieldReader& fields, ObjectReadContext& context) {
                    std::string file;
                    // Both an absent and an empty name leave the texture as it was; any other name
                    // is joined to the asset root before loading.
                    if (fields.Read("texture", file) && !file.empty())
                      s.texture = Texture::Load(context.Assets().Root() / file);
                  })
          .Add("blend", &S::blend);
  return table;
}

}  // namespace engine
