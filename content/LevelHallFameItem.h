#pragma once
#include <string>

#include "content/LevelBonusItemInfo.h"
#include "engine/core/Color.h"
#include "engine/core/DataAsset.h"

// One collectible simple of the hall of fame, won in its bonus level, possibly granting a rank.
// Its saved and shown flags are stored under its numeric identity, so the file gives one ("id").
//   {"type": "LevelHallFameItem", "id": 7001, "fields": {"m_levelBonusItem": "Levels/Bonus/AppleSimple",
//    "m_rankReward": {"m_nameRank": "Bronze", "m_iconRank": "...", "m_iconRankWithoutStars": "...",
//    "m_colorBackground": [1, 0.8, 0.6, 1]}}}
class LevelHallFameItem : public engine::DataAsset {
 public:
  struct RankItem {
    std::string m_nameRank;
    std::string m_iconRank;  // texture paths
    std::string m_iconRankWithoutStars;
    engine::Color m_colorBackground = engine::Color::White();
  };

  static constexpr const char* KEY_SAVE = "Save_hall_fame_item_";
  static constexpr const char* KEY_SHOWN = "Shown_hall_fame_item_";

  RankItem m_rankReward;
  LevelBonusItemInfo* m_levelBonusItem = nullptr;
  bool m_isSave = false;
  bool m_isShown = false;
  int m_score = 0;  // the progress target of the stretch that leads here; set at run time

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  // Null when the rank has no icon: the reward grants a simple only.
  const RankItem* RankReward() const { return m_rankReward.m_iconRank.empty() ? nullptr : &m_rankReward; }
  bool IsSave();
  bool IsShown();
  void Save();  // shown first, then saved
  void Shown();

 private:
  std::string Key(const char* prefix) const { return prefix + std::to_string(AssetId()); }
};
