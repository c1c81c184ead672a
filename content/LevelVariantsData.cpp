#include "content/LevelVariantsData.h"

#include "engine/core/ObjectReadContext.h"

void LevelVariantsData::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  m_levels = context.AssetList<engine::ObjectTemplate>(fields, "m_levels");
  if (m_levels.empty()) fields.Fail("m_levels", "must name at least one level template");
}
