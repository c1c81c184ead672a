/*
 * Loads two matching skins and selects them together.
 */
#include "content/LevelColorsItemInfo.h"

#include "content/BaseSkinItem.h"
#include "engine/core/ObjectReadContext.h"

void LevelColorsItemInfo::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  m_skinPopIt = context.Asset<BaseSkinItem>(fields, "m_skinPopIt", true);
  m_skinTable = context.Asset<BaseSkinItem>(fields, "m_skinTable", true);
}

// Each skin is tested on its own, so a set holding only one still applies that one.
void LevelColorsItemInfo::SelectColorsConfig() {
  if (m_skinPopIt) m_skinPopIt->Select();
  if (m_skinTable) m_skinTable->Select();
}
