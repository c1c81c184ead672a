#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/MilestoneItem.h"
#include "screens/OverlayPanel.h"

// The rank road: every hall-of-fame milestone that awards a rank, from the start flag upward, with
// the road filled up to the player's place; it opens scrolled so that place is in view.
class ProgressWithRanksPanel : public OverlayPanel {
 public:
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::ui::RectTransform> content;
  engine::Ref<engine::ui::Text> counter;
  engine::Ref<engine::ui::RectTransform> progressImage;
  engine::Ref<engine::ui::RectTransform> completedProgressImage;
  std::string milestoneTemplate;  // the milestone's object template, an asset path
  float cellSize = 160;
  float otherItemsDist = 435;
  float startPos = 130;
  std::vector<engine::Ref<UI::RankItem>> spawnedObjects;

  void Init() override;
  void CreatePanelAnimated();
  void CloseButtonClick();
  void ClearObjects();
  void SetBaseProgress(int itemsCount);
  void SetCompletedProgress(float val);
  UI::RankItem* CreateLevelButton(float heightOffset);
  static float RangeConv(float value, float oldMin, float oldMax, float newMin, float newMax);
  float FilledHeight() const { return m_filled; }

  static void RegisterOperations();
  static const engine::FieldTable<ProgressWithRanksPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  float m_filled = 0;
};
