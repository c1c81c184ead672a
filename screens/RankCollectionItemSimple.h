#pragma once
#include <vector>

#include "screens/RankCollectionItem.h"

// A rank reached: its badge in colour, its name on a band of the rank's colour.
class RankCollectionItemSimple : public RankCollectionItem {
 public:
  engine::Ref<engine::ui::Image> rankButtonBackground;
  std::vector<engine::Ref<engine::ui::Image>> backgroundImages;  // the glow behind a highlighted badge

  void Init(LevelRewardItem* rankCollectionItem) override;
  void Highlight() override;
  void StopHighlight() override;

  static const engine::FieldTable<RankCollectionItemSimple>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;
};
