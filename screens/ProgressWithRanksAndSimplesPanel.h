#pragma once
#include "engine/core/FieldTable.h"
#include "screens/AchievementItem.h"
#include "screens/ProgressRoadPanel.h"

class LevelBonusItemInfo;

// The road of simples: every hall-of-fame milestone up to the last one that awards a rank, each with
// its bonus level's card and its rank badge if it has one. Tapping a reached card plays that bonus
// level again; the panel closes and the game panel starts it.
class ProgressWithRanksAndSimplesPanel : public ProgressRoadPanel<AchievementItem> {
 public:
  // A replay was started from this road; closing it normally afterwards brings the normal level back.
  static inline bool isBonusSpawned = false;

  void Init() override;
  void CreatePanelAnimated();
  void CloseButtonClick();
  void OnBonusClick(LevelBonusItemInfo& levelBonusItemInfo);

  static void RegisterOperations();
  static const engine::FieldTable<ProgressWithRanksAndSimplesPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
};
