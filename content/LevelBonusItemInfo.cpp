/*
 * Loads one bonus level: its background gradient, its reward entry and a group of text fields that
 * share a loop.
 */
#include "content/LevelBonusItemInfo.h"

#include "content/GradientsData.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"

void LevelBonusItemInfo::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  m_gradientConfig = context.Asset<GradientsData>(fields, "m_gradientConfig");
  if (fields.Has("m_reward")) m_reward = LevelInfos::Read(fields.Child("m_reward"), context);
  // Each file key is paired with the address of its member, so a new text field needs just one
  // more entry. The first entry spells out std::pair to fix the type of the rest.
  for (auto [name, field] : {std::pair{"m_iconBonus", &m_iconBonus}, {"m_EffectPop", &m_EffectPop},
                             {"m_EffectWin", &m_EffectWin}, {"m_EffectBackground", &m_EffectBackground},
                             {"titlePanelName", &titlePanelName}, {"levelName", &levelName},
                             {"levelNameAfterMerge", &levelNameAfterMerge}})
    fields.Read(name, *field);
}
