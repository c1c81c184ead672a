#pragma once
#include <string>

#include "content/LevelInfos.h"
#include "engine/core/DataAsset.h"

// One bonus level: its template, icon, effects and the names its screens show.
class GradientsData;

class LevelBonusItemInfo : public engine::DataAsset {
 public:
  LevelInfos m_reward;
  std::string m_iconBonus;  // sprite path
  GradientsData* m_gradientConfig = nullptr;  // the background while it is played; none: the plain one
  std::string m_EffectPop;  // empty: the standard pop effect
  std::string m_EffectWin;
  std::string m_EffectBackground;  // empty: none
  std::string titlePanelName = "Bonus Level";
  std::string levelName = "Bonus Level";
  std::string levelNameAfterMerge = "Name After Merger";

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
};
