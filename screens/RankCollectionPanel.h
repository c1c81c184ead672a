#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/OverlayPanel.h"
#include "screens/RankCollectionItem.h"

class LevelRewardItem;

// The rank gallery: one page per rank, reached ranks in colour then locked ones toned grey with
// their level; it opens at the player's current rank, highlighted.
class RankCollectionPanel : public OverlayPanel {
 public:
  engine::Ref<engine::ui::Text> rankCounter;
  engine::Ref<engine::ui::HorizontalScrollSnap> scrollSnap;
  engine::Ref<engine::ui::Text> pageCounter;
  std::string simpleCollectionItem;  // object template of a reached page, an asset path
  std::string lockedCollectionItem;  // object template of a locked page
  engine::Ref<engine::GameObject> content;
  std::vector<engine::Ref<RankCollectionItem>> rankCollectionItems;

  void Init() override;
  void InitRankPanel();
  void CreateSimpleButtons(const std::vector<LevelRewardItem*>& items, const std::string& templatePath);
  void OnPageChanged(int page);
  void CloseButton();

  static void RegisterOperations();
  static const engine::FieldTable<RankCollectionPanel>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnDisable() override { m_pageChanged = {}; }

 private:
  engine::Subscription<int> m_pageChanged;
};
