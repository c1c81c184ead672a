#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/MilestoneItem.h"
#include "screens/ProgressRoadPanel.h"

// The rank road: every hall-of-fame milestone that awards a rank, from the start flag upward, with
// the road filled up to the player's place; it opens scrolled so that place is in view.
class ProgressWithRanksPanel : public ProgressRoadPanel<UI::RankItem> {
 public:
  engine::Ref<engine::ui::Text> counter;

  void Init() override;
  void CreatePanelAnimated();
  void CloseButtonClick();

  static void RegisterOperations();
  static const engine::FieldTable<ProgressWithRanksPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
};
