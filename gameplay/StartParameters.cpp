/*
 * Reads two rotation limits from JSON through a shared field table and, on every enable, replaces
 * the object's rotation with a fresh draw between them.
 */
#include "gameplay/StartParameters.h"

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/MathUtil.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Transform.h"

const engine::FieldTable<StartParameters>& StartParameters::Fields() {
  using T = StartParameters;
  // Built on the first call and then shared by all instances; the strings are the keys looked up
  // in the JSON.
  static const auto table = engine::FieldTable<T>()
                                .Add("startRotation", &T::startRotation)
                                .Add("endRotation", &T::endRotation);
  return table;
}

void StartParameters::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

void StartParameters::OnEnable() {
  // The axes are drawn independently, and equal limits fix an axis at that angle.
  const glm::vec3 euler(engine::Random::Range(startRotation.x, endRotation.x),
                        engine::Random::Range(startRotation.y, endRotation.y),
                        engine::Random::Range(startRotation.z, endRotation.z));
  GetTransform().SetEulerAngles(euler);
}
