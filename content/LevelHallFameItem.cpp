#include "content/LevelHallFameItem.h"

#include "engine/core/FieldReader.h"

void LevelHallFameItem::Load(const engine::FieldReader& fields, engine::ObjectReadContext&) {
  fields.Read("m_nameRank", m_nameRank);
}
