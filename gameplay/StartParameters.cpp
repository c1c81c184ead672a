#include "gameplay/StartParameters.h"

#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/MathUtil.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Transform.h"

void StartParameters::ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) {
  const engine::FieldReader reader(fields, context.Path());
  reader.Read("startRotation", startRotation);
  reader.Read("endRotation", endRotation);
}

void StartParameters::OnEnable() {
  const glm::vec3 euler(engine::Random::Range(startRotation.x, endRotation.x),
                        engine::Random::Range(startRotation.y, endRotation.y),
                        engine::Random::Range(startRotation.z, endRotation.z));
  GetTransform().SetEulerAngles(euler);
}
